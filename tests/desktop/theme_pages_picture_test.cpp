#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/picture_check.h"
#include "platform/draw/draw_list.h"
#include "platform/screens/screen.h"
#include "support/temp_folder.h"

namespace {

using spellspin::app::ScriptDriver;
using spellspin::desktop_test::Picture;
using spellspin::desktop_test::Step;

// The menu's pages write their titles in dark ink on the theme's panel, so
// every theme's panel must be light enough to read them.
TEST(ThemePagesPicture, EveryThemesPageTitleStandsOutFromItsPanel) {
    spellspin::test_support::TempFolder folder;
    for (int theme = 0; theme < 6; ++theme) {
        const std::string t = std::to_string(theme);
        ScriptDriver driver({});
        const std::vector<std::string> steps = {"size 540x960", "set-int firstrun 1", "set-int theme " + t,
                                                "set-int cur_theme " + t, "set-text theme_" + t + " true",
                                                "open MainMenu", "frames 3", "press settingsButton", "frames 30"};
        for (const std::string& line : steps) {
            Step(driver, line);
        }
        const std::string file = folder.File("theme" + t + ".png");
        Step(driver, "render " + file);
        const Picture picture(file);
        const auto* title = driver.engine().screens().current()->Find("settingsTitleText");
        ASSERT_NE(title, nullptr);
        const auto* item = driver.engine().CurrentDrawList().Find(*title);
        ASSERT_NE(item, nullptr) << "the settings page is not shown in theme " << theme;
        EXPECT_EQ(picture.WhyNoTextIn(item->window), "") << "settings title in theme " << theme;
    }
}

}  // namespace
