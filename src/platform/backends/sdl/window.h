#pragma once

#include <string>

#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

enum class RendererKind { Software, Gpu };

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // The figures of bench/desktop: without a GPU (Mesa's llvmpipe) the
    // software renderer starts in half the time, in a third of the memory,
    // and draws a frame faster; see the --renderer help.
    RendererKind renderer = RendererKind::Software;
    std::string title = "Spell Spin";
    // Where rasterised art is kept for the next start; empty: nowhere.
    std::string artStore;
};

// The game's resizable, high-DPI window and its renderer.
class Window {
public:
    // Throws std::runtime_error with SDL's reason when no window can be made.
    explicit Window(const WindowOptions& options, std::string iconFile);

    // Gives the window its icon: once its first picture is shown, since
    // rasterising it is no part of that picture.
    void ShowIcon();

    SDL_Window& window() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }
    // Whether presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // The renderer SDL made, for the log ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }
    // Whether what a frame painted is still there for the next: the software
    // renderer draws into the window's own picture, which stays.
    bool keepsPicture() const { return rendererName_ == "software"; }
    // Drawable size in pixels: more than the window's size on a high-DPI screen.
    void PixelSize(int& width, int& height) const;
    // Pixels per window coordinate, for mouse positions.
    float PixelsPerPoint() const;

private:
    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
    std::string rendererName_;
    std::string iconFile_;
};

}  // namespace spellspin::platform::sdl
