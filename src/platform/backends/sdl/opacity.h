#pragma once

#include <SDL.h>

namespace spellspin::platform::sdl {

// Whether every pixel of the picture is fully opaque. Only 32-bit pictures
// are looked at; any other is taken as see-through, which always draws right.
bool IsOpaque(SDL_Surface& surface);

}  // namespace spellspin::platform::sdl
