#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/xvfb_fixture.h"
#include "support/temp_folder.h"

namespace spellspin::desktop_test {
namespace {

using ::testing::HasSubstr;

// Shaped unlike the canvas, so every click goes through the fitted canvas's
// scale and its margin at the sides.
constexpr const char* kWindowSize = "700x1000";

// One script run by spellspin-script and by spellspin --script in a window.
struct ScriptCase {
    const char* name;
    const char* script;  // from the source folder
    int code;            // how both programs end
    const char* error;   // part of the error both give, when they fail
    bool piped = false;  // read from standard input instead of named
};

const ScriptCase kCases[] = {
    // Taps in the middle of tiles and beside them, in portrait and turned.
    {"TapsAndTurns", "tests/scripts/taps.script", 0, ""},
    // Tiles pressed into words and failed words, with their tints.
    {"TapsPiped", "tests/scripts/taps.script", 0, "", true},
    {"WordsByPresses", "tests/scripts/picking.script", 0, ""},
    // The countdown, presses during the game, the clock run out to "Game Over".
    {"GameToTheEnd", "tests/scripts/clock_and_end.script", 0, ""},
    // The game-over screen's output, its scripted replies and the new game button.
    {"GameOverScreen", "tests/scripts/gameover_easy.script", 0, ""},
    // The first-run dialog answered, the sounds and the queried objects printed.
    {"FirstRunMenu", "tests/scripts/menu_first_run.script", 0, ""},
    // A whole game by keys pushed into the window, its name typed, and
    // Escape on every page.
    {"AWholeGameByKeys", "tests/scripts/keys_whole_game.script", 0, ""},
    {"EscapeEverywhere", "tests/scripts/keys_escape.script", 0, ""},
    {"PressOnAHiddenButton", "tests/desktop/scripts/press_hidden.script", 1,
     "line 6: \"themesPageObjectHomeButton\" is hidden"},
    {"PressOnACoveredButton", "tests/desktop/scripts/press_covered.script", 1,
     "line 5: \"menuButtonOfflinePracticeImage\" is covered by \"dialog_shade\""},
};

// CTest names the cases by their script.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.script; }

// The arguments the script tests give the driver: the script's "# args:"
// line, else a seed of 1.
std::vector<std::string> ScriptArguments(const std::string& script) {
    std::ifstream in(script);
    std::string first;
    std::getline(in, first);
    const std::string marker = "# args: ";
    if (!first.starts_with(marker)) {
        return {"--seed", "1"};
    }
    std::istringstream words(first.substr(marker.size()));
    std::vector<std::string> args;
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    return args;
}

// The error a program printed after its name, from the line that starts so.
std::string ErrorOf(const std::string& err, const std::string& program) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(program + ": ")) {
            return line.substr(program.size() + 2);
        }
    }
    return "";
}

class WindowScriptTest : public XvfbFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(WindowScriptTest, GivesTheOutputAndTheErrorOfTheDriver) {
    const ScriptCase& c = GetParam();
    const std::string script = std::string(SPELLSPIN_SOURCE_DIR) + "/" + c.script;
    const std::vector<std::string> args = ScriptArguments(script);
    std::vector<std::string> driver{SPELLSPIN_SCRIPT_PROGRAM, "--store", ":memory:"};
    driver.insert(driver.end(), args.begin(), args.end());
    if (!c.piped) {
        driver.push_back(script);
    }
    std::vector<std::string> window{SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--size", kWindowSize};
    window.insert(window.end(), args.begin(), args.end());
    window.insert(window.end(), {"--script", c.piped ? "-" : script});
    const std::string input = c.piped ? script : "";

    // Both read the source folder's art and layouts, as the script tests do.
    const std::string resources = "SPELLSPIN_RESOURCES=" + std::string(SPELLSPIN_SOURCE_DIR) + "/Resources";
    std::vector<std::string> windowEnv = GameEnvironment();
    windowEnv.push_back(resources);
    test_support::TempFolder folder;
    const Finished headless = RunToEnd(driver, {resources}, folder.File("driver"), input);
    const Finished shown = RunToEnd(window, windowEnv, folder.File("window"), input);

    ASSERT_EQ(headless.code, c.code) << headless.err;
    EXPECT_EQ(shown.code, c.code) << shown.err;
    EXPECT_EQ(shown.out, headless.out);
    EXPECT_EQ(ErrorOf(shown.err, "spellspin"), ErrorOf(headless.err, "spellspin-script"));
    if (c.code != 0) {
        EXPECT_THAT(ErrorOf(shown.err, "spellspin"), HasSubstr(c.error));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowScriptTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

}  // namespace
}  // namespace spellspin::desktop_test
