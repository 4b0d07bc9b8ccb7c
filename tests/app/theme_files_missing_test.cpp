// A game-over screen whose resources hold none of the six theme files still
// opens and themes itself; each missing file is one error line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/script/script_driver.h"
#include "support/temp_folder.h"

namespace spellspin::app {
namespace {

using ::testing::HasSubstr;

TEST(ThemeFilesMissingTest, GameOverOpensAndLogsEachMissingFile) {
    const char* shipped = std::getenv("SPELLSPIN_RESOURCES");
    ASSERT_NE(shipped, nullptr);
    test_support::TempFolder folder;
    // Without the recursive option, copy takes only the files directly inside screens, so the new
    // resource folder holds no theme files.
    std::filesystem::copy(std::filesystem::path(shipped) / "screens", folder.path() / "screens");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = shipped;
    ASSERT_EQ(setenv("SPELLSPIN_RESOURCES", folder.path().c_str(), 1), 0);

    // Created after the variable is changed, so the driver starts with the reduced folder.
    ScriptDriver driver{DriverOptions{}};
    for (const char* line : {"set-int cur_theme 5", "log", "open \"Game Over\""}) {
        EXPECT_FALSE(driver.Run(line).error) << line;
    }
    // All commands run before the variable is restored, and the checks between the two setenv
    // calls are not fatal, so a failed one cannot skip the restoring.
    const auto screen = driver.Run("screen");
    const auto log = driver.Run("log");
    const auto imported = driver.Run("field GameOverThemeManager.themesImported");
    const auto panel = driver.Run("sprite gameover_panel");
    setenv("SPELLSPIN_RESOURCES", saved.c_str(), 1);

    EXPECT_EQ(screen.output.at(0), "Game Over");
    EXPECT_EQ(imported.output.at(0), "0");
    EXPECT_EQ(panel.output.at(0), "containerTechno");
    const std::string lines = log.output.at(0);
    std::size_t errors = 0;
    // The log comes back as one string, so errors are counted by searching on from one past each
    // match.
    for (std::size_t at = lines.find("ERROR Exception importing xml file: "); at != std::string::npos;
         at = lines.find("ERROR Exception importing xml file: ", at + 1)) {
        ++errors;
    }
    EXPECT_EQ(errors, 6u) << lines;
    EXPECT_THAT(lines, HasSubstr("Bamboo.zorvanetheme/ThemeSettings.xml: no such file"));
}

}  // namespace
}  // namespace spellspin::app
