#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/picture_check.h"
#include "support/temp_folder.h"

namespace {

using spellspin::app::ScriptDriver;
using spellspin::desktop_test::Picture;
using spellspin::desktop_test::Step;
using spellspin::desktop_test::Steps;

// On a window wider or taller than the canvas the menu's backdrop runs on to
// the edges; the help page's shade must darken those strips as well, or they
// stand out bright beside the dimmed page.
TEST(ShadePicture, TheHelpPageDarkensTheWholeWindow) {
    spellspin::test_support::TempFolder folder;
    struct Shape {
        std::string size;
        bool wide;
    };
    for (const Shape& shape : {Shape{"2400x1080", true}, Shape{"1080x2400", false}}) {
        ScriptDriver driver({});
        Steps(driver, {"size " + shape.size, "set-int firstrun 1", "open MainMenu", "frames 3",
                       "press settingsButton", "frames 3"});
        const std::string before = folder.File("settings-" + shape.size + ".png");
        Step(driver, "render " + before);
        Step(driver, "press helpButton");
        Step(driver, "frames 3");
        const std::string after = folder.File("help-" + shape.size + ".png");
        Step(driver, "render " + after);
        const Picture lit(before);
        const Picture shaded(after);
        // The outermost column (or row) lies beyond the fitted canvas.
        const float litEdge = shape.wide ? lit.ColumnMedian(2) : lit.RowMedian(2);
        const float shadedEdge = shape.wide ? shaded.ColumnMedian(2) : shaded.RowMedian(2);
        EXPECT_LT(shadedEdge, litEdge * 0.7f) << shape.size << ": the window's edge stays bright under the shade";
    }
}

}  // namespace
