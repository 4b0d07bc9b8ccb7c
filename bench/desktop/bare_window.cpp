// The yardstick of the window figures: an SDL2 window made with the game's
// renderer and nothing else in it. It clears and shows a frame when the
// window asks for one, sleeps in the event queue as the game's still window
// does, and says on standard error when its first frame is shown.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/window.h"

namespace {

namespace sdl = spellspin::platform::sdl;

int Usage() {
    std::cerr << "usage: spellspin-bare-window [--renderer software|gpu] [--size WxH] [--frames N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    sdl::WindowOptions options;
    long frames = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        const bool known = (flag == "--renderer" && (value == "gpu" || value == "software")) ||
                           (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) == 2) ||
                           flag == "--frames";
        if (!known) {
            return Usage();
        }
        if (flag == "--renderer") {
            options.renderer = value == "gpu" ? sdl::RendererKind::Gpu : sdl::RendererKind::Software;
        } else if (flag == "--frames") {
            frames = std::strtol(value.c_str(), nullptr, 10);
        }
    }
    if (argc % 2 == 0) {
        return Usage();
    }
    try {
        sdl::SdlLibrary library(sdl::SdlLibrary::Parts::Window);
        sdl::Window window(options, "");
        SDL_Renderer& renderer = window.renderer();
        bool paint = true;
        for (long shown = 0; frames < 0 || shown < frames;) {
            if (paint) {
                SDL_SetRenderDrawColor(&renderer, 30, 40, 60, 255);
                SDL_RenderClear(&renderer);
                SDL_RenderPresent(&renderer);
                if (shown++ == 0) {
                    std::cerr << "first frame shown (" << window.rendererName() << ")" << std::endl;
                }
                paint = frames >= 0;
            }
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, paint ? 1 : 100) != 0) {
                if (event.type == SDL_QUIT) {
                    break;
                }
                paint = paint || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "spellspin-bare-window: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
