#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// The colour of art that is one opaque colour all over (a shade, a plain
// panel): a single rectangle that fills a picture stretched to any shape.
// Filling its pixels is what rasterising it would give, at a small part of
// the cost (a full-window shade took 7.5 ms of the first frame). Nothing for
// any other art.
std::optional<SDL_Color> FlatColour(std::string_view svg);

// A picture of that colour, in the format the rasteriser makes.
SurfacePtr FlatSurface(SDL_Color colour, int width, int height);

}  // namespace spellspin::platform::sdl
