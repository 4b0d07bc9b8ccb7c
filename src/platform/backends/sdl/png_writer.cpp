/*
 * Draws a list without a window and saves it as a PNG. RenderPng settles the picture's size, puts
 * it into the engine's display while the frame is laid out and painted, and hands the list to
 * PaintToPng. Both return an empty optional on success and the reason as text on failure.
 */
#include "platform/backends/sdl/png_writer.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/software_canvas.h"
#include "platform/engine.h"
#include "platform/files/paths.h"

namespace spellspin::platform::sdl {

std::optional<std::string> PaintToPng(const draw::DrawList& list, int width, int height, FontSet& fonts,
                                      const std::string& artDir, Log& log, const std::string& file) {
    try {
        SoftwareCanvas canvas(width, height, fonts, artDir, log);
        canvas.Paint(list);
        if (IMG_SavePNG(&canvas.surface(), file.c_str()) != 0) {
            return "cannot write " + file + ": " + IMG_GetError();
        }
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> RenderPng(Engine& engine, const std::string& file, std::optional<int> width,
                                     std::optional<int> height) {
    Display& display = engine.services().display();
    // A copy, since the display itself is overwritten below and must get the window's values back.
    const Display shown = display;
    // Each side falls back by itself: width 1600 alone over an 800 x 600 window gives 1600 x 600,
    // with the safe area scaled by 2.
    Display wanted{width.value_or(shown.width), height.value_or(shown.height)};
    // A picture of another size keeps the window's safe area in proportion.
    wanted.safeArea = shown.safeArea.Scaled(static_cast<double>(wanted.width) / std::max(shown.width, 1));
    if (wanted.width <= 0 || wanted.height <= 0 || wanted.width > 8192 || wanted.height > 8192) {
        return "a picture is 1 to 8192 pixels a side";
    }
    if (wanted.IsPortrait() != shown.IsPortrait()) {
        return "render keeps the window's orientation; turn it first with size WxH and a frame";
    }
    try {
        // Declared before the fonts, so it is destroyed after them: fonts have to close before
        // SDL_ttf quits.
        SdlLibrary library(SdlLibrary::Parts::NoWindow);
        FontSet fonts;
        display = wanted;
        const draw::DrawList& list = engine.CurrentDrawList();
        auto failed = PaintToPng(list, wanted.width, wanted.height, fonts, JoinPath(engine.resourcesDir(), "art"),
                                 engine.log(), file);
        display = shown;
        return failed;
    } catch (const std::runtime_error& e) {
        display = shown;
        return std::string(e.what());
    }
}

}  // namespace spellspin::platform::sdl
