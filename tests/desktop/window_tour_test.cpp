#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/picture_check.h"
#include "desktop/xvfb_fixture.h"
#include "platform/screens/screen.h"
#include "support/temp_folder.h"

namespace spellspin::desktop_test {
namespace {

using platform::draw::Box;

// A player's round in the window, all by clicks: the menu starts a solo
// game, two tiles are pressed, the clock runs out to "Game Over", and its
// menu button goes back. Each screen is pictured upright and turned;
// "@NAME" stands for the picture's file.
constexpr const char* kTour = R"(size 540x960
set-int firstrun 1
open MainMenu
frames 10
render @menu-portrait
size 960x540
frames 2
render @menu-landscape
size 540x960
frames 2
press menuButtonOfflinePracticeImage
expect screen == Game
wait 5
render @game-portrait
size 960x540
frames 2
render @game-landscape
size 540x960
frames 2
press onset_1
press rime_1
wait 60
expect screen == "Game Over"
frames 10
render @gameover-portrait
size 960x540
frames 2
render @gameover-landscape
size 540x960
frames 2
press menuButton
expect screen == MainMenu
)";

// The texts a picture of this frame must show where the frame puts them:
// on the game screen the 24 tiles' letters; elsewhere every one-line label
// in dark ink large enough to read at a glance (the picture check finds dark
// strokes on a lighter face, so light texts on dark buttons are left out).
std::map<std::string, Box> TextsToSee(app::ScriptDriver& driver) {
    std::map<std::string, Box> texts;
    const platform::Screen& screen = *driver.engine().screens().current();
    const bool game = screen.name() == "Game";
    for (const auto& item : driver.engine().CurrentDrawList().items) {
        const std::string& name = item.object->name();
        if (item.label == nullptr || item.label->text.empty()) {
            continue;
        }
        const bool tile = (name.starts_with("onset_") || name.starts_with("rime_")) && name.ends_with("_text");
        const auto& ink = item.label->color;
        const bool dark = ink.r + ink.g + ink.b < 1.2f && ink.a > 0.9f;
        const bool readable = item.lines.lineCount == 1 && item.label->text.size() >= 3 && item.label->size >= 40.0f;
        if (game ? tile : dark && readable) {
            texts[name] = item.window;
        }
    }
    return texts;
}

class WindowTourTest : public XvfbFixture {};

TEST_F(WindowTourTest, ARoundByClicksShowsEveryScreensTextsUprightAndTurned) {
    test_support::TempFolder folder;
    std::string script;
    std::vector<std::string> pictures;
    for (std::string line : Lines(kTour)) {
        if (const auto at = line.find('@'); at != std::string::npos) {
            pictures.push_back(line.substr(at + 1));
            line = line.substr(0, at) + folder.File(pictures.back() + ".png");
        }
        script += line + "\n";
    }
    folder.Write("tour.script", script);

    const std::string resources = "SPELLSPIN_RESOURCES=" + std::string(SPELLSPIN_SOURCE_DIR) + "/Resources";
    std::vector<std::string> env = GameEnvironment();
    env.push_back(resources);
    const Finished shown = RunToEnd({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--seed", "1", "--size",
                                     "540x960", "--script", folder.File("tour.script")},
                                    env, folder.File("window"));
    ASSERT_EQ(shown.code, 0) << shown.err;

    // The same round without a window says where each picture's texts stand.
    app::DriverOptions options;
    options.seed = 1;
    app::ScriptDriver driver(options);
    std::size_t next = 0;
    for (const std::string& line : Lines(script)) {
        if (!line.starts_with("render ")) {
            ASSERT_FALSE(driver.Run(line).error) << line;
            continue;
        }
        const std::string& name = pictures.at(next++);
        const Picture picture(folder.File(name + ".png"));
        const bool turned = name.ends_with("landscape");
        EXPECT_EQ(picture.width(), turned ? 960 : 540) << name;
        const auto texts = TextsToSee(driver);
        EXPECT_GE(texts.size(), name.starts_with("game-") ? 24u : 2u) << name;
        for (const auto& [text, box] : texts) {
            EXPECT_EQ(picture.WhyNoTextIn(box), "") << text << " in " << name;
        }
    }
    EXPECT_EQ(next, pictures.size());
}

}  // namespace
}  // namespace spellspin::desktop_test
