#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// Lines of text rendered once in their colour, so a still label costs no
// font work from frame to frame. The colour is in the picture rather than
// tinted as it is copied: the software renderer blends a tinted copy pixel
// by pixel on its slowest path, and text is most of what a frame copies.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

    Line Get(std::string_view text, int pixels, SDL_Color colour);
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };

    SDL_Renderer& renderer_;
    FontSet& fonts_;
    // The text, its size and its colour as 0xRRGGBB.
    std::map<std::tuple<std::string, int, uint32_t>, Entry, std::less<>> entries_;
    int64_t frame_ = 0;
};

}  // namespace spellspin::platform::sdl
