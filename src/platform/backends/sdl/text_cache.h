#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// Lines of text rendered once in white and tinted as they are drawn, so a
// still label costs no font work from frame to frame.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

    Line Get(std::string_view text, int pixels);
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
    std::map<std::pair<std::string, int>, Entry, std::less<>> entries_;
    int64_t frame_ = 0;
};

}  // namespace spellspin::platform::sdl
