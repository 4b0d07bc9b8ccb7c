/*
 * Plays the game through the script driver, renders frames to PNG files and reads them back to
 * check that tile letters can be seen where the draw list puts them. The window is sized before
 * Game is opened, and a wait follows before anything is judged. A picture is compared with the
 * draw list current after its render, so no step may come between the two. The last two tests
 * cover the checker's own ability to fail and the errors of the render command.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/picture_check.h"
#include "platform/draw/draw_list.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "support/temp_folder.h"

namespace {

using spellspin::app::ScriptDriver;
using spellspin::desktop_test::Picture;
using spellspin::desktop_test::Step;
using spellspin::desktop_test::Steps;

// Runs one command and returns its first output line. An error comes back as text starting with
// "error: ", and at(0) throws if a command succeeds without output.
std::string Query(ScriptDriver& driver, const std::string& line) {
    const auto outcome = driver.Run(line);
    return outcome.error ? "error: " + *outcome.error : outcome.output.at(0);
}

// Every tile's letters are drawn inside the tile, where the draw list puts it.
void ExpectTileTexts(ScriptDriver& driver, const std::string& file) {
    const Picture picture(file);
    const auto& list = driver.engine().CurrentDrawList();
    // The boxes are in window pixels and index the picture directly, so both must have the same
    // width. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(picture.width(), driver.engine().services().display().width);
    int checked = 0;
    for (const auto* kind : {"onset", "rime"}) {
        for (int k = 1; k <= 12; ++k) {
            const std::string name = std::string(kind) + "_" + std::to_string(k) + "_text";
            auto* object = driver.engine().screens().current()->Find(name);
            ASSERT_NE(object, nullptr) << name;
            const auto* item = list.Find(*object);
            ASSERT_NE(item, nullptr) << name << " is not drawn";
            EXPECT_EQ(picture.WhyNoTextIn(item->window), "") << name << " \"" << object->label->text << "\" in " << file;
            ++checked;
        }
    }
    // Two kinds of 12 tiles each; the count shows that the loops reached them all.
    EXPECT_EQ(checked, 24);
}

// A game played by taps in the script driver, drawn with the desktop's
// renderer: in portrait after a word is made, then turned to landscape.
TEST(PlayedGamePicture, TilesShowTheirLettersInBothOrientations) {
    spellspin::test_support::TempFolder folder;
    ScriptDriver driver({});
    Step(driver, "size 540x960");
    Step(driver, "open Game");
    Step(driver, "wait 5");
    Step(driver, "press onset_1");
    Step(driver, "press rime_1");
    Step(driver, "wait 1");
    EXPECT_NE(Query(driver, "text score_text"), "0") << "the word spell was not made";
    Step(driver, "render " + folder.File("portrait.png"));
    ExpectTileTexts(driver, folder.File("portrait.png"));

    Step(driver, "size 960x540");
    // Turning the window takes the new size and then a frame, as the error text checked in
    // RenderSaysWhatIsWrong also says.
    Step(driver, "frames 1");
    Step(driver, "render " + folder.File("landscape.png"));
    ExpectTileTexts(driver, folder.File("landscape.png"));
}

// Whatever the theme, a tile's letters stand clear of its face: Night writes
// them in white, the others in dark ink.
TEST(PlayedGamePicture, EveryThemesTileLettersStandOutFromTheirFace) {
    spellspin::test_support::TempFolder folder;
    for (int theme = 0; theme < 6; ++theme) {
        // A new driver with the same seed for each theme keeps the setup alike apart from
        // cur_theme, which is set before Game opens.
        spellspin::app::DriverOptions options;
        options.seed = 3;
        ScriptDriver driver(options);
        Steps(driver, {"size 540x960", "set-int cur_theme " + std::to_string(theme), "open Game", "wait 5"});
        const std::string file = folder.File("theme" + std::to_string(theme) + ".png");
        Step(driver, "render " + file);
        const Picture picture(file);
        for (const auto* name : {"onset_1_text", "onset_7_text", "onset_12_text", "rime_1_text", "rime_12_text"}) {
            const auto* item = driver.engine().CurrentDrawList().Find(*driver.engine().screens().current()->Find(name));
            ASSERT_NE(item, nullptr) << name;
            // ContrastIn measures the gap either way round, so white letters on a dark face pass
            // too, where WhyNoTextIn insists on dark strokes.
            EXPECT_GE(picture.ContrastIn(item->window), 120.0f) << name << " in theme " << theme;
        }
    }
}

// While a tile of each column is picked, the other tiles are dimmed; their
// letters must still read, in every theme.
TEST(PlayedGamePicture, DimmedTilesKeepTheirLettersReadable) {
    spellspin::test_support::TempFolder folder;
    for (int theme = 0; theme < 6; ++theme) {
        spellspin::app::DriverOptions options;
        options.seed = 3;
        ScriptDriver driver(options);
        Steps(driver, {"size 540x960", "set-int proMode 0", "set-int cur_theme " + std::to_string(theme), "open Game",
                       "wait 5", "press onset_1", "frames 2"});
        const std::string file = folder.File("dimmed" + std::to_string(theme) + ".png");
        Step(driver, "render " + file);
        const Picture picture(file);
        // onset_1 is left out because it is the tile just pressed; these three are from the same
        // column.
        for (const auto* name : {"onset_2_text", "onset_7_text", "onset_12_text"}) {
            const auto* item = driver.engine().CurrentDrawList().Find(*driver.engine().screens().current()->Find(name));
            ASSERT_NE(item, nullptr) << name;
            // A ratio is asked for here instead of a plain gap, since dimmed colours can lie
            // closer together and still read. Luminances of 50 and 160 are 110 apart, under the
            // 120 asked above, yet their ratio is about 5.3.
            EXPECT_GE(picture.ContrastRatioIn(item->window), 4.5f) << name << " in theme " << theme;
        }
    }
}

// Shows that WhyNoTextIn can report a failure at all; without this, the tile checks could pass on
// a checker that accepts anything.
TEST(PlayedGamePicture, ABlankPictureIsCaught) {
    spellspin::test_support::TempFolder folder;
    ScriptDriver driver({});
    Step(driver, "size 540x960");
    Step(driver, "open Game");
    Step(driver, "wait 5");
    Step(driver, "render " + folder.File("game.png"));
    const Picture picture(folder.File("game.png"));
    // The header bar holds no letters of a tile, and the empty space under
    // the board none at all.
    EXPECT_NE(picture.WhyNoTextIn({20.0f, 880.0f, 100.0f, 40.0f}), "");
}

TEST(PlayedGamePicture, RenderSaysWhatIsWrong) {
    ScriptDriver driver({});
    Step(driver, "size 540x960");
    Step(driver, "open Game");
    // With value_or a command that wrongly succeeds yields an empty text, which fails the
    // comparison instead of reading a missing value.
    EXPECT_EQ(driver.Run("render").error.value_or(""), "render needs: render FILE.png [WxH]");
    EXPECT_EQ(driver.Run("render x.png 0x5").error.value_or(""),
              "render needs a size WIDTHxHEIGHT in pixels, such as 1080x1920");
    // The window is 540x960, upright, so a picture wider than it is high is refused.
    EXPECT_EQ(driver.Run("render x.png 1920x1080").error.value_or(""),
              "render keeps the window's orientation; turn it first with size WxH and a frame");
    // Just this part of the message is looked for, leaving the rest of its wording free.
    EXPECT_NE(driver.Run("render /nonexistent-folder/x.png").error.value_or("").find("cannot write"),
              std::string::npos);
}

}  // namespace
