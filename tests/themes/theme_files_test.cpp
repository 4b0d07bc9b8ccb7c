/*
 * Checks how theme files are located and imported as a group. One test runs the importer over the
 * real resource folder and expects complete records and a silent log; another runs it over a
 * temporary folder with one good file. Records are indexed by theme number, while failures are
 * logged in alphabetical order of theme name, so the two orders must not be mixed up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/themes.h"
#include "platform/log/log.h"
#include "support/temp_folder.h"
#include "themes/theme_files.h"

namespace spellspin::themes {
namespace {

using ::testing::HasSubstr;

// The environment variable overrides the folder; without it the relative path depends on the
// directory the tests are run from.
std::string ShippedResources() {
    const char* dir = std::getenv("SPELLSPIN_RESOURCES");
    return dir != nullptr ? dir : "Resources";
}

TEST(ThemeFilesTest, PathsNameEachThemeFolder) {
    EXPECT_EQ(ThemeFilePath("R", 0), "R/Classic.zorvanetheme/ThemeSettings.xml");
    // A trailing slash on the folder must not be doubled in the result.
    EXPECT_EQ(ThemeFilePath("R/", 5), "R/Techno.zorvanetheme/ThemeSettings.xml");
}

// The shipped files are whole: every field of every record has a value.
TEST(ThemeFilesTest, ShippedFilesImportCompletely) {
    platform::Log log;
    log.SetEcho(false);
    const ThemeRecords records = ImportThemeFiles(ShippedResources(), log);
    EXPECT_TRUE(log.Drain().empty());
    for (int32_t t = 0; t < contracts::kThemeCount; ++t) {
        const Theme* theme = records.at(static_cast<std::size_t>(t)).get();
        ASSERT_NE(theme, nullptr) << t;
        // Stops the test here, since both pages are dereferenced below.
        ASSERT_TRUE(theme->main_page && theme->game_page) << t;
        const PageXML& page = *theme->main_page;
        const GamePageXML& game = *theme->game_page;
        for (const XmlText* field :
             {&theme->id, &theme->author, &theme->date, &page.id, &page.logo_image, &page.bg_tile, &page.container,
              &page.menu_button_one_player, &page.menu_button_tournament, &page.menu_button_high_scores,
              &page.menu_button_themes, &page.top_menu_button, &page.volume_button_on, &page.volume_button_off,
              &page.bottom, &page.title, &game.id, &game.onset, &game.rime, &game.game_header, &game.game_footer}) {
            // An element that is present but empty has a value, so the text is checked as well.
            EXPECT_TRUE(field->has_value() && !field->value().empty()) << t;
        }
        EXPECT_EQ(page.title, std::string(contracts::kThemeNames.at(static_cast<std::size_t>(t))));
    }
}

TEST(ThemeFilesTest, EveryMissingFileIsLoggedInImportOrderAndTheRestStillImport) {
    test_support::TempFolder folder;
    folder.Write("Kids.zorvanetheme/ThemeSettings.xml", "<theme><id>kids</id></theme>");
    // This file exists but is cut off, so it fails like the four absent ones: five failures in
    // all, with Kids the only success.
    folder.Write("Night.zorvanetheme/ThemeSettings.xml", "<theme><id>");
    platform::Log log;
    log.SetEcho(false);
    const ThemeRecords records = ImportThemeFiles(folder.path().string(), log);
    const std::vector<std::string> lines = log.Drain();
    // Has to be an assertion that stops the test, because the loop below indexes five lines.
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; const char* theme : {"Bamboo", "Classic", "Future", "Night", "Techno"}) {
        EXPECT_THAT(lines[i++], HasSubstr(std::string("/") + theme + ".zorvanetheme/ThemeSettings.xml: "));
    }
    // Theme 3 is Kids, so only that slot holds a record and the failed ones stay null.
    for (int32_t t = 0; t < contracts::kThemeCount; ++t) {
        EXPECT_EQ(records.at(static_cast<std::size_t>(t)) != nullptr, t == 3) << t;
    }
    EXPECT_EQ(records[3]->id, "kids");
}

}  // namespace
}  // namespace spellspin::themes
