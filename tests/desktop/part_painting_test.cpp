#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/software_canvas.h"
#include "platform/files/paths.h"

namespace {

using spellspin::desktop_test::Step;
using spellspin::desktop_test::Steps;
namespace platform = spellspin::platform;
namespace sdl = spellspin::platform::sdl;

// The pixels two pictures of one size differ in, and the box round them.
struct Difference {
    int count = 0;
    SDL_Rect box{};
};

Difference Compare(SDL_Surface& a, SDL_Surface& b) {
    Difference d;
    int right = -1;
    int bottom = -1;
    d.box = {a.w, a.h, 0, 0};
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            if (rowA[x] != rowB[x]) {
                ++d.count;
                d.box.x = std::min(d.box.x, x);
                d.box.y = std::min(d.box.y, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    d.box.w = right - d.box.x + 1;
    d.box.h = bottom - d.box.y + 1;
    return d;
}

std::string Describe(const SDL_Rect& r) {
    return std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) + "," + std::to_string(r.y);
}

// The window paints a game frame only where it changed, over the frame
// before: the picture must come out as a whole repaint of the same frame,
// pixel for pixel, after taps that pick and turn tiles, a word made, and
// the clock and its ring running on.
TEST(PartPainting, AChangedPartLeavesThePictureOfAWholeRepaint) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    sdl::SdlLibrary library(sdl::SdlLibrary::Parts::NoWindow);
    sdl::FontSet fonts;
    spellspin::app::DriverOptions options;
    options.seed = 7;
    spellspin::app::ScriptDriver driver(options);
    Steps(driver, {"size " + std::to_string(kWidth) + "x" + std::to_string(kHeight), "set-int firstrun 1",
                   "set-int proMode 0", "open Game", "wait 4"});
    platform::Engine& engine = driver.engine();
    const std::string art = platform::JoinPath(engine.resourcesDir(), "art");
    sdl::SoftwareCanvas parts(kWidth, kHeight, fonts, art, engine.log());
    sdl::SoftwareCanvas whole(kWidth, kHeight, fonts, art, engine.log());
    parts.PaintChanged(engine.CurrentDrawList());
    int partial = 0;
    for (const std::string step : {"press onset_1", "frames 1", "frames 12", "press rime_1", "frames 3", "press onset_2",
                                   "press onset_2", "frames 40", "wait 1", "press rime_3", "frames 2"}) {
        Step(driver, step);
        const platform::draw::DrawList& list = engine.CurrentDrawList();
        parts.PaintChanged(list);
        whole.Paint(list);
        const float share = parts.paintedShare();
        partial += share < 0.5f ? 1 : 0;
        const Difference d = Compare(parts.surface(), whole.surface());
        EXPECT_EQ(d.count, 0) << "after \"" << step << "\" the part painted (" << share * 100.0f
                              << " % of the window) leaves " << d.count << " pixels unlike a whole repaint, in "
                              << Describe(d.box);
    }
    // Most of these frames change a little: they must have been painted in part.
    EXPECT_GE(partial, 6) << "frames painted in part";
}

}  // namespace
