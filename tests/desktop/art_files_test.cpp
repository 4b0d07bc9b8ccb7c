#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "contracts/themes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SPELLSPIN_SOURCE_DIR;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void CollectArt(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if ((key == "sprite" || key == "material") && value.is_string()) {
                out.insert(value.get<std::string>());
            } else {
                CollectArt(value, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            CollectArt(child, out);
        }
    }
}

// Art ids the layouts name. An empty id shows nothing and an offscreen one
// is a picture the game draws itself; neither is a file.
std::set<std::string> LayoutArt() {
    std::set<std::string> ids;
    for (const auto& entry : fs::directory_iterator(kSource / "Resources/screens")) {
        if (entry.path().extension() == ".json") {
            CollectArt(nlohmann::json::parse(ReadAll(entry.path())), ids);
        }
    }
    std::erase_if(ids, [](const std::string& id) { return id.empty() || id.starts_with("offscreen:"); });
    return ids;
}

struct CodeArt {
    std::set<std::string> required;  // ids the code sets on an image
    std::set<std::string> quoted;    // every quoted word, which a file may be named by
};

// The game's code sets art on images, SetSprite(object, "proTag") or
// Image{"dialogPanel", ...}, names a file ("appIcon.svg"), or builds a themed
// id, ThemedId("onset", theme, "Img"), one per theme.
CodeArt ArtInCode() {
    const std::regex quoted("\"([A-Za-z][A-Za-z0-9]*)(\\.svg)?\"");
    const std::regex themed("ThemedId\\(\"(\\w+)\",[^,)]+,\\s*\"(\\w+)\"\\)");
    // The art argument of a call, not a declaration's body.
    const std::regex setsArt("SetSprite\\([^;{\"]*,([^;{]*)\\);|Image\\{(\"\\w+\")");
    CodeArt art;
    auto quotedIn = [&](const std::string& text, std::set<std::string>& out) {
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
            out.insert((*it)[1]);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        const std::string text = ReadAll(entry.path());
        quotedIn(text, art.quoted);
        for (std::sregex_iterator it(text.begin(), text.end(), setsArt), end; it != end; ++it) {
            quotedIn(std::regex_replace((*it)[1].str() + (*it)[2].str(), themed, ""), art.required);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), themed), end; it != end; ++it) {
            for (std::string_view theme : spellspin::contracts::kThemeNames) {
                const std::string id = (*it)[1].str() + std::string(theme) + (*it)[2].str();
                art.quoted.insert(id);
                art.required.insert(id);
            }
        }
    }
    return art;
}

std::set<std::string> ArtFiles() {
    std::set<std::string> ids;
    for (const auto& entry : fs::directory_iterator(kSource / "Resources/art")) {
        if (entry.path().extension() == ".svg") {
            ids.insert(entry.path().stem().string());
        }
    }
    return ids;
}

TEST(ArtFiles, EveryIdALayoutNamesHasItsFile) {
    const std::set<std::string> files = ArtFiles();
    const std::set<std::string> named = LayoutArt();
    ASSERT_FALSE(named.empty());
    for (const std::string& id : named) {
        EXPECT_TRUE(files.contains(id)) << "no Resources/art/" << id << ".svg";
    }
}

TEST(ArtFiles, EveryIdTheCodeSetsHasItsFile) {
    const std::set<std::string> files = ArtFiles();
    const CodeArt code = ArtInCode();
    for (const char* expected : {"proTag", "blueJewelSprite", "VolumeOffImg", "onsetNightImg", "footerTechnoImg", "dialogPanel"}) {
        EXPECT_TRUE(code.required.contains(expected)) << expected << " is not found in the code";
    }
    for (const std::string& id : code.required) {
        EXPECT_TRUE(files.contains(id)) << "the code names " << id << " but there is no Resources/art/" << id
                                        << ".svg";
    }
}

TEST(ArtFiles, EveryFileIsUsed) {
    const std::set<std::string> layouts = LayoutArt();
    const CodeArt code = ArtInCode();
    for (const std::string& id : ArtFiles()) {
        EXPECT_TRUE(layouts.contains(id) || code.quoted.contains(id))
            << "Resources/art/" << id << ".svg is named by no layout and no code";
    }
}

// A browser draws nothing of a path whose data it cannot read, where the
// window's rasteriser draws a guess: both must see the same picture.
TEST(ArtFiles, EveryPathHoldsOnlyPathData) {
    const std::regex data("\\sd=\"([^\"]*)\"");
    const std::regex pathData("[MmLlHhVvCcSsQqTtAaZz0-9eE.,+\\-\\s]*");
    int paths = 0;
    for (const std::string& id : ArtFiles()) {
        const std::string svg = ReadAll(kSource / "Resources/art" / (id + ".svg"));
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), data); it != std::sregex_iterator(); ++it) {
            ++paths;
            EXPECT_TRUE(std::regex_match((*it)[1].str(), pathData)) << id << ".svg: d=\"" << (*it)[1].str() << "\"";
        }
    }
    EXPECT_GT(paths, 20);
}

// The tiles the help pages draw show their points as the board's do: a
// player who sees an empty badge there takes it for a picture left unfinished.
TEST(ArtFiles, EveryTileBadgeOfTheHelpPagesHoldsItsPoints) {
    const std::regex badge(R"re(<rect x="([0-9.]+)" y="([0-9.]+)" width="48" height="40")re");
    const std::regex figure(R"re(<path transform="translate\(([0-9.]+) ([0-9.]+)\))re");
    int badges = 0;
    for (const std::string& id : ArtFiles()) {
        if (!id.starts_with("helpPage")) {
            continue;
        }
        const std::string svg = ReadAll(kSource / "Resources/art" / (id + ".svg"));
        for (auto b = std::sregex_iterator(svg.begin(), svg.end(), badge); b != std::sregex_iterator(); ++b) {
            ++badges;
            const double left = std::stod((*b)[1].str());
            const double top = std::stod((*b)[2].str());
            bool holds = false;
            for (auto f = std::sregex_iterator(svg.begin(), svg.end(), figure); f != std::sregex_iterator() && !holds;
                 ++f) {
                const double x = std::stod((*f)[1].str());
                const double y = std::stod((*f)[2].str());
                holds = x > left && x < left + 48 && y > top && y < top + 40;
            }
            EXPECT_TRUE(holds) << id << ".svg: the badge at " << left << ", " << top << " is empty";
        }
    }
    EXPECT_GT(badges, 10);
}

// The language page's flag of China is red with five gold stars; drawn with
// one round dot, a Chinese player took it for a flag left unfinished.
TEST(ArtFiles, TheFlagOfChinaCarriesItsFiveStars) {
    const std::string svg = ReadAll(kSource / "Resources/art/cnLangSpr.svg");
    const std::regex star(R"re(<polygon points="([0-9.]+,[0-9.]+ ){9}[0-9.]+,[0-9.]+" fill="#FFDE00")re");
    const auto stars = std::distance(std::sregex_iterator(svg.begin(), svg.end(), star), std::sregex_iterator());
    EXPECT_EQ(stars, 5) << svg;
    EXPECT_EQ(svg.find("<circle"), std::string::npos) << svg;
}

}  // namespace
