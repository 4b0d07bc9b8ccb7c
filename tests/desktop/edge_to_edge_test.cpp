#include <array>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/picture_check.h"
#include "desktop/xvfb_fixture.h"
#include "platform/device/display.h"
#include "platform/draw/canvas.h"
#include "support/temp_folder.h"

namespace spellspin::desktop_test {
namespace {

using platform::draw::Box;

// How far in luminance (0 to 255) a window's edge may stand from the
// canvas's own edge and still be the same art carried on: the backdrop's
// gradient moves about 10 over the height of a phone's extra room. A black
// bar (17) or bare paper (241) next to the backdrop (about 50) is far more.
constexpr float kSameArt = 20.0f;

// A window and the insets of its phone's notch and home indicator.
struct Shape {
    int width;
    int height;
    platform::SafeArea insets;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {1080, 2400, {0, 141, 0, 102}},
        {2400, 1080, {141, 0, 141, 63}},
        {1000, 1000, {}},
    };
    return shapes;
}

struct Screen {
    std::string name;
    std::string script;
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"menu", "set-int firstrun 1\nopen MainMenu\nframes 5\n"},
        {"first-run question", "open MainMenu\nframes 5\n"},
        {"scores", "set-int firstrun 1\nopen MainMenu\nframes 2\ncall HighScoresPressed\nframes 2\n"},
        {"game opening", "set-int firstrun 1\nset-int proMode 0\nopen Game\nframes 10\n"},
        {"game", "set-int firstrun 1\nset-int proMode 0\nopen Game\nwait 5\n"},
        {"game over", "set-int firstrun 1\nplay-bot 1 easy\nframes 5\n"},
    };
    return screens;
}

bool Within(const Box& inner, const Box& outer) {
    constexpr float kPixel = 0.5f;
    return inner.left >= outer.left - kPixel && inner.top >= outer.top - kPixel &&
           inner.right() <= outer.right() + kPixel && inner.bottom() <= outer.bottom() + kPixel;
}

std::string Describe(const Box& b) {
    return std::to_string(b.left) + " " + std::to_string(b.top) + " " + std::to_string(b.width) + " " +
           std::to_string(b.height);
}

// On a phone of either orientation and in a square window, every screen
// is drawn to the window's four edges: each edge looks as the canvas's own
// edge does beside it (no black bar where the fitted canvas ends, and no
// bare paper where the backdrop should run on), and every button stands
// inside the safe area, clear of the notch and the home indicator. The
// pictures are what `render` draws with the window's own painter, at half
// the window's size.
TEST(EdgeToEdgeTest, EveryScreenReachesEachEdgeAndKeepsItsButtonsInTheSafeArea) {
    test_support::TempFolder folder;
    for (const Shape& shape : Shapes()) {
        for (const Screen& screen : Screens()) {
            const std::string where = screen.name + " at " + shape.name();
            app::DriverOptions options;
            options.seed = 1;
            app::ScriptDriver driver(options);
            const platform::Display half{shape.width / 2, shape.height / 2, shape.insets.Scaled(0.5)};
            const std::string picture = folder.File(shape.name() + "-" + std::to_string(&screen - Screens().data()) + ".png");
            const std::string script = "size " + shape.name() + "\nframes 1\nsafe-area " +
                                       std::to_string(shape.insets.left) + " " + std::to_string(shape.insets.top) +
                                       " " + std::to_string(shape.insets.right) + " " +
                                       std::to_string(shape.insets.bottom) + "\n" + screen.script + "render \"" +
                                       picture + "\" " + std::to_string(half.width) + "x" +
                                       std::to_string(half.height) + "\n";
            bool reached = true;
            for (const std::string& line : Lines(script)) {
                if (const auto run = driver.Run(line); run.error) {
                    ADD_FAILURE() << where << ": " << line << ": " << *run.error;
                    reached = false;
                    break;
                }
            }
            if (!reached) {
                continue;
            }
            const Picture shot(picture);
            const platform::draw::Canvas fitted = platform::draw::Canvas::For(half);
            const Box canvas = fitted.ToWindow(fitted.bounds());
            const int top = static_cast<int>(std::ceil(canvas.top)) + 1;
            const int bottom = static_cast<int>(std::floor(canvas.bottom())) - 2;
            const int left = static_cast<int>(std::ceil(canvas.left)) + 1;
            const int right = static_cast<int>(std::floor(canvas.right())) - 2;
            // Only where there is room between the canvas and the window's edge.
            const bool above = canvas.top >= 1.0f;
            const bool below = canvas.bottom() <= static_cast<float>(half.height) - 1.0f;
            const bool before = canvas.left >= 1.0f;
            const bool after = canvas.right() <= static_cast<float>(half.width) - 1.0f;
            EXPECT_TRUE(above || below || before || after) << where << ": the canvas fills the window";
            if (above) {
                EXPECT_NEAR(shot.RowMedian(0), shot.RowMedian(top), kSameArt) << where << ": the top edge";
            }
            if (below) {
                EXPECT_NEAR(shot.RowMedian(half.height - 1), shot.RowMedian(bottom), kSameArt) << where << ": the foot";
            }
            if (before) {
                EXPECT_NEAR(shot.ColumnMedian(0), shot.ColumnMedian(left), kSameArt) << where << ": the left edge";
            }
            if (after) {
                EXPECT_NEAR(shot.ColumnMedian(half.width - 1), shot.ColumnMedian(right), kSameArt)
                    << where << ": the right edge";
            }
            const Box safe{static_cast<float>(shape.insets.left), static_cast<float>(shape.insets.top),
                           static_cast<float>(shape.width - shape.insets.left - shape.insets.right),
                           static_cast<float>(shape.height - shape.insets.top - shape.insets.bottom)};
            int buttons = 0;
            for (const auto& item : driver.engine().CurrentDrawList().items) {
                if (item.button) {
                    ++buttons;
                    EXPECT_TRUE(Within(item.window, safe))
                        << where << ": " << item.object->name() << " at " << Describe(item.window);
                }
            }
            EXPECT_GT(buttons, 0) << where;
        }
    }
}

// The driver refuses insets that are not counts or leave no window.
TEST(EdgeToEdgeTest, TheDriverTakesOnlyInsetsThatLeaveAWindow) {
    app::ScriptDriver driver({});
    driver.Run("size 1080x1920");
    for (const std::string line : {"safe-area 0 -1 0 0", "safe-area 0 x 0 0", "safe-area 540 0 540 0",
                                   "safe-area 0 0 0"}) {
        EXPECT_TRUE(driver.Run(line).error.has_value()) << line;
    }
    EXPECT_FALSE(driver.Run("safe-area 0 141 0 102").error.has_value());
    EXPECT_EQ(driver.engine().services().display().safeArea, (platform::SafeArea{0, 141, 0, 102}));
}

class WindowShapeTest : public XvfbFixture {};

std::pair<int, int> Size(const std::string& size) {
    const std::size_t x = size.find('x');
    return {std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))};
}

// The window itself, at a shape no phone has: the menu and the game reach
// its edges in what the window shows, not only in a rendered picture.
TEST_F(WindowShapeTest, TheWindowIsDrawnToItsEdgesAtAnOddShape) {
    test_support::TempFolder folder;
    folder.Write("menu.script", "set-int firstrun 1\nopen MainMenu\nframes 5\n");
    folder.Write("game.script", "set-int firstrun 1\nset-int proMode 0\nopen Game\nwait 5\n");
    for (const std::string size : {"1000x1000", "700x1500"}) {
        for (const std::string screen : {"menu", "game"}) {
            const std::string shot = folder.File(screen + "-" + size + ".png");
            const Finished run = RunToEnd({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--size", size,
                                           "--renderer", "software", "--script", folder.File(screen + ".script"),
                                           "--screenshot", shot},
                                          GameEnvironment(), folder.File(screen + "-" + size));
            ASSERT_EQ(run.code, 0) << screen << " in a " << size << " window: " << run.err;
            const Picture picture(shot);
            const auto [width, height] = Size(size);
            const platform::draw::Canvas fitted = platform::draw::Canvas::For({width, height});
            const Box canvas = fitted.ToWindow(fitted.bounds());
            // Both shapes are taller than the canvas: the room is above and below.
            EXPECT_NEAR(picture.RowMedian(0), picture.RowMedian(static_cast<int>(std::ceil(canvas.top)) + 1), kSameArt)
                << screen << " in a " << size << " window: the top edge";
            EXPECT_NEAR(picture.RowMedian(height - 1),
                        picture.RowMedian(static_cast<int>(std::floor(canvas.bottom())) - 2), kSameArt)
                << screen << " in a " << size << " window: the foot";
        }
    }
}

}  // namespace
}  // namespace spellspin::desktop_test
