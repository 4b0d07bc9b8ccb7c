#include "platform/backends/sdl/sdl_library.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace spellspin::platform::sdl {

SdlLibrary::SdlLibrary(Parts parts)
    : subsystems_(parts == Parts::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) {
    // An IME's composition longer than SDL's event buffer (ten Chinese
    // characters) comes whole in an extended event instead of cut short.
    if (parts == Parts::Window) {
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    }
    // SDL's subsystems count their users, so a second library (a PNG drawn
    // while the window is open) shares them.
    if (SDL_InitSubSystem(subsystems_) != 0) {
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems_);
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace spellspin::platform::sdl
