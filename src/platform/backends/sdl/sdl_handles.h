/*
 * Ties each SDL and SDL_ttf object to its destroy function, given as a template argument, so an
 * owner stores no pointer to it.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace spellspin::platform::sdl {

// Owners of SDL's objects, each ended by its own destroy call.
template <auto Destroy>
struct Deleter {
    // A template, so one Deleter fits whatever type Destroy takes.
    template <typename T>
    void operator()(T* p) const {
        if (p != nullptr) {
            Destroy(p);
        }
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;

}  // namespace spellspin::platform::sdl
