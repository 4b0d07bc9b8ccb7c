/*
 * Opens the game's window, makes a renderer for it and records what SDL really gave: its name and
 * whether it waits for the display. The constructor throws unless both window and renderer exist,
 * so the other methods can use them unchecked. ShowIcon is a separate, later step, and the size
 * methods relate window points to drawable pixels.
 */
#include "platform/backends/sdl/window.h"

#include <stdexcept>
#include <utility>

#include <SDL_image.h>

namespace spellspin::platform::sdl {

namespace {

RendererPtr MakeRenderer(SDL_Window& window, RendererKind kind) {
    if (kind == RendererKind::Gpu) {
        // A GPU renderer that cannot be made is no error: control falls through to the software
        // one.
        if (RendererPtr made{SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
            return made;
        }
    }
    // Drawn in memory and shown through the window system's own surface,
    // not through an OpenGL texture: no GPU driver is loaded at all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // May be null; the constructor turns that into an exception with SDL's reason.
    return RendererPtr{SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)};
}

}  // namespace

Window::Window(const WindowOptions& options, std::string iconFile) : iconFile_(std::move(iconFile)) {
    // With no display SDL falls back to drawing nowhere; unless the player
    // asked for that driver, say so instead of running an invisible game.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not asked for.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0')) {
        throw std::runtime_error(
            "cannot open the game's window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "spellspin-script plays the game without a window");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags));
    if (!window_) {
        throw std::runtime_error(std::string("cannot open the game's window: ") + SDL_GetError());
    }
    renderer_ = MakeRenderer(*window_, options.renderer);
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot draw in the game's window: ") + SDL_GetError());
    }
    // Zeroed first, so a failed query leaves vsync_ false and the name "unknown".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // Read back rather than taken from the request, since the software fallback does not ask for
    // vsync.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    rendererName_ = info.name != nullptr ? info.name : "unknown";
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Window::ShowIcon() {
    // An icon file that is missing or cannot be read just leaves the window without this icon.
    if (SDL_RWops* source = SDL_RWFromFile(iconFile_.c_str(), "rb")) {
        SurfacePtr icon(IMG_LoadSizedSVG_RW(source, 128, 128));
        // IMG_LoadSizedSVG_RW does not close its source, so it is closed here whether or not the
        // load succeeded.
        SDL_RWclose(source);
        if (icon) {
            SDL_SetWindowIcon(window_.get(), icon.get());
        }
    }
}

void Window::PixelSize(int& width, int& height) const {
    // When the renderer cannot tell its size, the window's size in points stands in, which makes
    // PixelsPerPoint 1.
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) {
        SDL_GetWindowSize(window_.get(), &width, &height);
    }
}

float Window::PixelsPerPoint() const {
    int pixels = 0;
    int unused = 0;
    PixelSize(pixels, unused);
    int points = 0;
    SDL_GetWindowSize(window_.get(), &points, &unused);
    // Taken from the widths alone: 1080 pixels over 540 points is 2. A width of zero gives 1
    // instead of a division by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

}  // namespace spellspin::platform::sdl
