#include <algorithm>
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
using spellspin::desktop_test::Steps;

// The menu's pages write their titles in dark ink on the theme's panel, so
// every theme's panel must be light enough to read them.
TEST(ThemePagesPicture, EveryThemesPageTitleStandsOutFromItsPanel) {
    spellspin::test_support::TempFolder folder;
    for (int theme = 0; theme < 6; ++theme) {
        const std::string t = std::to_string(theme);
        ScriptDriver driver({});
        Steps(driver, {"size 540x960", "set-int firstrun 1", "set-int theme " + t, "set-int cur_theme " + t,
                       "set-text theme_" + t + " true", "open MainMenu", "frames 3", "press settingsButton",
                       "frames 30"});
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

// The logo writes the game's name on its two tiles in every theme: once
// they were blank. The logo's art is 420 x 140, its tiles at x 36 and 214,
// 170 x 72, drawn whole and centred in the logo's box.
TEST(ThemePagesPicture, TheLogoShowsTheGamesName) {
    spellspin::test_support::TempFolder folder;
    for (int theme = 0; theme < 6; ++theme) {
        const std::string t = std::to_string(theme);
        ScriptDriver driver({});
        Steps(driver, {"size 540x960", "set-int firstrun 1", "set-int theme " + t, "set-int cur_theme " + t,
                       "set-text theme_" + t + " true", "open MainMenu", "frames 3"});
        const std::string file = folder.File("logo" + t + ".png");
        Step(driver, "render " + file);
        const Picture picture(file);
        const auto* logo = driver.engine().screens().current()->Find("logoImage");
        ASSERT_NE(logo, nullptr);
        const auto* item = driver.engine().CurrentDrawList().Find(*logo);
        ASSERT_NE(item, nullptr) << "no logo in theme " << theme;
        const spellspin::platform::draw::Box& box = item->window;
        const float fit = std::min(box.width / 420.0f, box.height / 140.0f);
        const float left = box.left + (box.width - 420.0f * fit) / 2.0f;
        const float top = box.top + (box.height - 140.0f * fit) / 2.0f;
        for (const float x : {36.0f, 214.0f}) {
            const spellspin::platform::draw::Box tile{left + x * fit, top + 34.0f * fit, 170.0f * fit, 72.0f * fit};
            // "SPELL" and "SPIN" cross their middle row at least five times.
            EXPECT_GE(picture.NarrowStrokesAcross(tile), 5) << "the logo's tile at " << x << " in theme " << theme;
        }
    }
}

}  // namespace
