/*
 * Tells whether a 32-bit surface has full alpha in all its pixels, stopping at the first that has
 * not.
 */
#include "platform/backends/sdl/opacity.h"

#include <cstring>

namespace spellspin::platform::sdl {

bool IsOpaque(SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4) {
        return false;
    }
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) {
        // Without alpha bits no pixel can be see-through.
        return true;
    }
    if (SDL_LockSurface(&surface) != 0) {
        // Pixels that cannot be read count as see-through.
        return false;
    }
    bool opaque = true;
    const auto* rows = static_cast<const Uint8*>(surface.pixels);
    for (int y = 0; y < surface.h && opaque; ++y) {
        // Rows are stepped by pitch, since a row may be padded past its w * 4 bytes.
        const Uint8* row = rows + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            if ((pixel & alpha) != alpha) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace spellspin::platform::sdl
