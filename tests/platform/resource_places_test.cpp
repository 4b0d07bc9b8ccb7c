// Where the game looks for Resources/: the order of the places, on folders
// laid out as an install tree, a build folder and a source tree would be.
#include "platform/files/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

namespace fs = std::filesystem;

struct PlacesCase {
    const char* name;
    std::vector<std::string> folders;  // made under the temporary folder, each with a screens/ inside
    bool environment;                  // SPELLSPIN_RESOURCES names "env" (which need not exist)
    std::string found;                 // relative to the temporary folder
};

class ResourcePlacesTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(ResourcePlacesTest, TriesEachPlaceInTurn) {
    const PlacesCase& c = GetParam();
    test_support::TempFolder root;
    for (const std::string& folder : c.folders) {
        fs::create_directories(root.path() / folder / "screens");
    }
    // A folder without screens/ is no resources folder, wherever it stands.
    fs::create_directories(root.path() / "prefix/bin/Resources");
    fs::create_directories(root.path() / "prefix/bin");
    const ResourcePlaces places{c.environment ? root.File("env") : std::string{}, root.File("prefix/bin/spellspin"),
                                "../share/spellspin/Resources", root.File("configured/share/spellspin/Resources"),
                                root.File("source/Resources")};
    EXPECT_EQ(fs::path(FindResourcesDir(places)), root.path() / c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ResourcePlacesTest,
    ::testing::Values(
        PlacesCase{"EnvironmentFirstEvenWhenMissing",
                   {"prefix/bin/Resources", "prefix/share/spellspin/Resources", "source/Resources"}, true, "env"},
        PlacesCase{"NextToTheProgram",
                   {"prefix/bin/Resources", "prefix/share/spellspin/Resources", "source/Resources"}, false,
                   "prefix/bin/Resources"},
        PlacesCase{"UnderThePrefixTheProgramIsIn",
                   {"prefix/share/spellspin/Resources", "configured/share/spellspin/Resources", "source/Resources"},
                   false, "prefix/share/spellspin/Resources"},
        PlacesCase{"UnderTheConfiguredPrefix", {"configured/share/spellspin/Resources", "source/Resources"}, false,
                   "configured/share/spellspin/Resources"},
        PlacesCase{"SourceTreeForDevelopment", {"source/Resources"}, false, "source/Resources"},
        PlacesCase{"SourceTreeWhenNothingIsFound", {}, false, "source/Resources"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcePlacesTest, AProgramOfUnknownPlaceSkipsItsFolders) {
    test_support::TempFolder root;
    fs::create_directories(root.path() / "configured/screens");
    const ResourcePlaces places{"", "", "../share/spellspin/Resources", root.File("configured"), root.File("source")};
    EXPECT_EQ(FindResourcesDir(places), root.File("configured"));
}

// A packaged build knows no source tree: with its files missing it names the
// installed folder, and never falls back on a Resources/ where it started.
TEST(ResourcePlacesTest, APackagedBuildWithoutItsFilesNamesTheInstalledFolder) {
    test_support::TempFolder root;
    fs::create_directories(root.path() / "prefix/bin");
    const ResourcePlaces places{"", root.File("prefix/bin/spellspin"), "../share/spellspin/Resources",
                                root.File("configured/share/spellspin/Resources"), ""};
    EXPECT_EQ(fs::path(FindResourcesDir(places)), root.path() / "configured/share/spellspin/Resources");
}

TEST(ScreenFileNameTest, IsTheNameWithoutSpaces) {
    EXPECT_EQ(ScreenFileName("Game Over"), "GameOver.json");
    EXPECT_EQ(ScreenFileName("MainMenu"), "MainMenu.json");
    EXPECT_EQ(ScreenFileName(" A  B "), "AB.json");
}

}  // namespace
}  // namespace spellspin::platform
