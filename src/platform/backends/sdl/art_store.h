#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// Rasterised art kept on disk between runs: rasterising the art of the
// first screen was half of the work before its first frame, and a picture
// read back costs a copy. A picture is found by its sprite, its size and
// the text of its SVG, so edited art is made again. The folder is bounded:
// past kMaxBytes the pictures written longest ago go. A damaged or foreign
// file reads as nothing and is made again; a folder that cannot be written
// only costs the time.
class ArtStore {
public:
    static constexpr std::uintmax_t kMaxBytes = 48u << 20;

    // An empty folder keeps nothing.
    explicit ArtStore(std::string folder, std::uintmax_t maxBytes = kMaxBytes)
        : folder_(std::move(folder)), maxBytes_(maxBytes) {}

    bool keeps() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }

    SurfacePtr Load(std::string_view sprite, std::string_view svg, int width, int height) const;
    // Keeps the picture; false when it could not be written.
    bool Save(std::string_view sprite, std::string_view svg, SDL_Surface& picture) const;

private:
    std::string FileFor(std::string_view sprite, std::string_view svg, int width, int height) const;
    void Trim() const;

    std::string folder_;
    std::uintmax_t maxBytes_;
    // The folder's size as this run has seen it: read once, then counted up
    // with each picture kept, so the folder is listed again only when a
    // picture takes it past the bound, not at every picture of a start-up.
    mutable std::optional<std::uintmax_t> bytes_;
};

}  // namespace spellspin::platform::sdl
