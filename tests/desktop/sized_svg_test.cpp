/*
 * Checks two text helpers against tables of literal cases: one writes a drawn size into an SVG's
 * root tag, the other reads a window size such as 540x960.
 */
#include <gtest/gtest.h>

#include "app/window_size.h"
#include "platform/backends/sdl/art_cache.h"

namespace {

// Only width and height already on the root change, in either order; the viewBox and the rect's
// own width stay. A root without them gains none, and text with no svg tag comes back unchanged.
TEST(SizedSvg, TheRootTakesTheDrawnSize) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"(<svg xmlns="x" width="230" height="140" viewBox="0 0 230 140"><rect width="5" height="6"/></svg>)",
         R"(<svg xmlns="x" width="460" height="70" viewBox="0 0 230 140"><rect width="5" height="6"/></svg>)"},
        {R"(<?xml version="1.0"?><svg height="1" width="2"></svg>)", R"(<?xml version="1.0"?><svg height="70" width="460"></svg>)"},
        {R"(<svg viewBox="0 0 1 1"><rect width="5"/></svg>)", R"(<svg viewBox="0 0 1 1"><rect width="5"/></svg>)"},
        {"no picture", "no picture"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spellspin::platform::sdl::SizedSvg(c.in, 460, 70), c.out) << c.in;
    }
}

TEST(ParseSize, WidthByHeight) {
    const struct {
        const char* text;
        bool ok;
        int w;
        int h;
    } cases[] = {
        {"540x960", true, 540, 960}, {"1920x1080", true, 1920, 1080}, {"0x5", false, 0, 0},
        {"540", false, 0, 0},        {"540x", false, 0, 0},           {"x960", false, 0, 0},
        {"54ax960", false, 0, 0},    {"540x960x1", false, 0, 0},       {"99999x10", false, 0, 0},
        {"-5x10", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Both start at 0 and are compared even for refused texts, so 540x fails here if its width
        // of 540 is stored before the missing height is noticed.
        int w = 0;
        int h = 0;
        EXPECT_EQ(spellspin::app::ParseSize(c.text, w, h), c.ok) << c.text;
        EXPECT_EQ(w, c.w) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
    }
}

}  // namespace
