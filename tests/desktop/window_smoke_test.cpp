/*
 * Runs the desktop program as a child process and checks what it leaves behind: exit code,
 * screenshot or error text. Two tests draw on a private X server and compare the picture with a
 * ScriptDriver that opens the same screen at the same size inside the test process; the driver's
 * draw list gives the boxes to search for text. The third test takes the display away and expects
 * a refusal. Pictures are read only after the program has ended.
 */
#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/picture_check.h"
#include "desktop/xvfb_fixture.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "support/temp_folder.h"

namespace {

using spellspin::desktop_test::Picture;
using spellspin::desktop_test::Spawn;
using spellspin::desktop_test::WaitFor;

class XvfbTest : public spellspin::desktop_test::XvfbFixture {
protected:
    // The game screen in its window after the countdown, then the window's
    // picture. The script's clock runs the five seconds as fast as frames
    // are drawn, where counting real frames would sleep through still ones.
    spellspin::desktop_test::Finished RunGame(const spellspin::test_support::TempFolder& folder,
                                              const std::string& size, const std::string& screenshot) {
        folder.Write("game.script", "open Game\nwait 5\n");
        // The size in the file prefix keeps the output of the two runs apart: game-540x960.err and
        // game-960x540.err.
        return spellspin::desktop_test::RunToEnd({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--size", size,
                                                  "--renderer", "software", "--script", folder.File("game.script"),
                                                  "--screenshot", screenshot},
                                                 GameEnvironment(), folder.File("game-" + size));
    }
};

// Where the tiles' letters stand in a window of that size, after the
// countdown: the board's places do not depend on the letters dealt.
std::vector<std::pair<std::string, spellspin::platform::draw::Box>> TileTextBoxes(int width, int height) {
    spellspin::app::ScriptDriver driver({});
    // The size is set before the screen opens, and the steps match RunGame's script, so both
    // layouts reach the same state.
    driver.Run("size " + std::to_string(width) + "x" + std::to_string(height));
    driver.Run("open Game");
    driver.Run("wait 5");
    const auto& list = driver.engine().CurrentDrawList();
    std::vector<std::pair<std::string, spellspin::platform::draw::Box>> boxes;
    for (const auto* kind : {"onset", "rime"}) {
        for (int k = 1; k <= 12; ++k) {
            const std::string name = std::string(kind) + "_" + std::to_string(k) + "_text";
            // A text that is not in the draw list is skipped here; the caller notices it by the
            // count, 2 kinds x 12 tiles = 24.
            if (const auto* item = list.Find(*driver.engine().screens().current()->Find(name))) {
                boxes.emplace_back(name, item->window);
            }
        }
    }
    return boxes;
}

TEST_F(XvfbTest, TheWindowDrawsTheTilesInPortraitAndLandscape) {
    spellspin::test_support::TempFolder folder;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string shot = folder.File("window-" + size + ".png");
        const auto run = RunGame(folder, size, shot);
        ASSERT_EQ(run.code, 0) << "the game did not run in a " << size << " window: " << run.err;
        const Picture picture(shot);
        // The boxes are in window pixels, so a picture of another size would be searched in the
        // wrong places.
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        const auto boxes = TileTextBoxes(width, height);
        ASSERT_EQ(boxes.size(), 24u);
        for (const auto& [name, box] : boxes) {
            EXPECT_EQ(picture.WhyNoTextIn(box), "") << name << " in the " << size << " window";
        }
    }
}

TEST_F(XvfbTest, TheMainMenuOpensByDefault) {
    spellspin::test_support::TempFolder folder;
    const std::string shot = folder.File("menu.png");
    const pid_t game = Spawn({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--renderer", "software", "--frames",
                              "10", "--screenshot", shot},
                             GameEnvironment());
    // WaitFor must not be given -1: waitpid takes that as "any child", and the fixture's Xvfb is a
    // child that keeps running.
    ASSERT_GT(game, 0);
    ASSERT_EQ(WaitFor(game), 0);
    const Picture picture(shot);
    // Whatever the menu shows, its texts stand where its draw list puts them:
    // the same screen opened in the driver at the window's size.
    spellspin::app::ScriptDriver driver({});
    driver.Run("size 540x960");
    driver.Run("open MainMenu");
    // Ten frames, the same number the program is given above.
    driver.Run("frames 10");
    int texts = 0;
    int drawn = 0;
    for (const auto& item : driver.engine().CurrentDrawList().items) {
        if (item.label != nullptr && item.lines.lineCount == 1 && item.label->text.size() >= 3 &&
            item.label->size >= 40.0f) {
            ++texts;
            // The filter ignores colour, so a text the picture check cannot make out counts in
            // texts alone: 5 texts with 3 of them found still pass.
            drawn += picture.WhyNoTextIn(item.window).empty() ? 1 : 0;
        }
    }
    EXPECT_GE(texts, 3);
    EXPECT_GE(drawn, 3) << drawn << " of " << texts << " texts of the menu are drawn";
}

TEST(WindowWithoutDisplay, SaysWhy) {
    spellspin::test_support::TempFolder folder;
    const std::string err = folder.File("err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Spawn can add entries but not remove inherited ones, hence env -u. The env program replaces
    // itself with the game, so the process id and the exit code are the game's.
    const pid_t game = Spawn({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", SPELLSPIN_DESKTOP_PROGRAM, "--store",
                              ":memory:", "--frames", "1"},
                             {"SDL_VIDEODRIVER="}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(game, 0);
    // A crash does not pass for a refusal: WaitFor gives 128 plus the signal, such as 139 for
    // signal 11.
    EXPECT_EQ(WaitFor(game), 1);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("spellspin: cannot open the game's window"), std::string::npos) << text;
}

}  // namespace
