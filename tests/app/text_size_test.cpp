// Larger text as a player meets it: chosen once, kept across a restart, and
// every label of every screen drawn larger.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_driver.h"
#include "support/temp_folder.h"

namespace spellspin::app {
namespace {

// Runs the script line by line in one driver and returns the output of its last command only,
// since each command overwrites the one before. A refused command is recorded as a failure, but
// the lines after it still run.
std::vector<std::string> RunScript(ScriptDriver& driver, const std::string& script) {
    std::vector<std::string> output;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const auto outcome = driver.Run(line);
        EXPECT_FALSE(outcome.error) << line << ": " << outcome.error.value_or("");
        output = outcome.output;
    }
    return output;
}

std::string Last(ScriptDriver& driver, const std::string& script) {
    const auto output = RunScript(driver, script);
    return output.empty() ? std::string{} : output.back();
}

TEST(TextSizeTest, TheChosenSizeSurvivesARestart) {
    test_support::TempFolder folder;
    DriverOptions options;
    // The inner scope destroys the first driver before the second opens the same file, so the
    // second can know the size only from the store.
    options.storePath = folder.File("settings.sqlite3");
    {
        ScriptDriver driver{options};
        // Setting firstrun gets the script past the first-run question, and the two presses on the
        // size button must end at 150.
        RunScript(driver, "set-int firstrun 1\nopen MainMenu\nframes 2\npress settingsButton\npress textSizeButton\n"
                    "press textSizeButton");
        ASSERT_EQ(Last(driver, "get-int text_size"), "150");
    }
    ScriptDriver restarted{options};
    RunScript(restarted, "open MainMenu\nframes 2");
    EXPECT_EQ(Last(restarted, "font menuButtonOfflinePracticeText"), "84");
    EXPECT_EQ(Last(restarted, "press settingsButton\ntext textSizeText"), "150%");
}

// Screens, pages and dialogs a player reads, each from a fresh start.
struct Screen {
    const char* name;
    const char* script;
};

// Fonts sets firstrun and the text size before it runs one of these scripts, which is why the
// first entry has to delete firstrun again to get its question.
const Screen kScreens[] = {
    {"first-run question", "delete firstrun\nopen MainMenu\nframes 2"},
    {"home", "open MainMenu\nframes 2"},
    {"settings", "open MainMenu\ncall SettingsPressed\nframes 2"},
    {"scores", "set-text HighScore1name Ann\nset-int HighScore1score 30\nopen MainMenu\ncall HighScoresPressed\n"
               "frames 2"},
    {"statistics", "open MainMenu\ncall StatisticsPressed\nframes 2"},
    {"daily", "set-int proMode 1\nopen MainMenu\ncall DailySoloPressed\nframes 2"},
    {"help", "open MainMenu\ncall SettingsPressed\npress helpButton\nframes 2"},
    {"shop", "open MainMenu\npress menuButtonThemesImage\nframes 2"},
    {"sign-in", "open MainMenu\ncall showEmailLogin\nframes 2"},
    {"game", "set-int proMode 0\ndelete guide_pending\nopen Game\nwait 5"},
    {"game over", "set-text temp_score 30\nset-int temp_score_int 30\nset-text words_made \"spell, spin, black, \"\n"
                  "open \"Game Over\"\nframes 5"},
};

// "NAME SIZE" lines of the driver's fonts verb, by name.
std::map<std::string, float> Fonts(const std::string& percent, const Screen& screen) {
    DriverOptions options;
    // A fixed seed gives the runs at each size the same random draws, so their labels can be
    // compared by name.
    options.seed = 1;
    ScriptDriver driver{options};
    std::map<std::string, float> sizes;
    for (const std::string& line :
         RunScript(driver, "set-int firstrun 1\nset-int text_size " + percent + "\n" + screen.script + "\nfonts")) {
        // Splits at the last space, so a name with spaces stays whole: "Play Button 84" gives
        // "Play Button" and 84. A line without a space is skipped, and a repeated name keeps its
        // last size.
        const auto space = line.rfind(' ');
        if (space != std::string::npos) {
            sizes[line.substr(0, space)] = std::stof(line.substr(space + 1));
        }
    }
    return sizes;
}

TEST(TextSizeTest, EveryLabelIsDrawnLargerAtEachLargerSize) {
    for (const Screen& screen : kScreens) {
        const auto own = Fonts("100", screen);
        // An empty map would let the loops below pass without comparing anything.
        ASSERT_FALSE(own.empty()) << screen.name;
        for (const char* percent : {"125", "150"}) {
            const auto grown = Fonts(percent, screen);
            for (const auto& [name, size] : own) {
                // Has to come before at(), which throws on a name that is not in the map.
                ASSERT_TRUE(grown.contains(name)) << screen.name << " at " << percent << " %: " << name;
                EXPECT_GT(grown.at(name), size) << screen.name << " at " << percent << " %: " << name;
            }
        }
    }
}

}  // namespace
}  // namespace spellspin::app
