#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/backends/sdl/art_store.h"
#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::sdl {

// The SVG art of Resources/art/<sprite>.svg rasterised at the size it is drawn,
// so one file is sharp at every window size. Sizes not drawn for a while are
// let go, so resizing the window does not pile up textures. What is
// rasterised is kept in `storeFolder` (none when empty) for the next run.
class ArtCache {
public:
    ArtCache(SDL_Renderer& renderer, std::string artDir, Log& log, std::string storeFolder = {});

    // White-based art to tint; null when the sprite has no file (logged once).
    SDL_Texture* Get(const std::string& sprite, int width, int height);
    // The picture's own width and height; nothing without a file or a size.
    std::optional<std::pair<float, float>> NaturalSize(const std::string& sprite);
    // The colour of art that is one colour all over (see FlatColour), which
    // is filled rather than copied; nothing for other art or a missing file.
    std::optional<SDL_Color> FlatOf(const std::string& sprite);
    // Called once a frame: drops what the last frames did not draw.
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int64_t lastUsed = 0;
    };

    // The file's text, read once; null when it has none.
    const std::string* Source(const std::string& sprite);

    SDL_Renderer& renderer_;
    std::string artDir_;
    Log& log_;
    ArtStore store_;
    std::map<std::tuple<std::string, int, int>, Entry> entries_;
    std::map<std::string, std::string, std::less<>> sources_;
    std::set<std::string, std::less<>> missing_;
    std::map<std::string, std::optional<SDL_Color>, std::less<>> flats_;
    bool storeFailed_ = false;
    int64_t frame_ = 0;
};

// The picture with its root's size set to width x height: art written with
// preserveAspectRatio="none" then fills the box it is drawn in exactly, and
// other art sits in its middle at its own proportions.
std::string SizedSvg(std::string_view svg, int width, int height);

// The width and height its root gives a picture, when both are positive
// numbers.
std::optional<std::pair<float, float>> SvgSize(std::string_view svg);

}  // namespace spellspin::platform::sdl
