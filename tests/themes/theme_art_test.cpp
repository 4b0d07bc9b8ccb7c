/*
 * Checks that the art and icon tables line up with the theme numbers. The tests walk the numbers
 * from 0 up to the theme count, look up each table through ForTheme and compare the result with
 * the theme's name or its expected icon set. A few exact values are then pinned, because the loops
 * alone would accept a misspelt entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "contracts/themes.h"
#include "themes/theme_art.h"

namespace spellspin::themes {
namespace {

// The lookup uses at(), so a number outside the name table throws instead of reading past it.
std::string_view Name(int32_t t) { return contracts::kThemeNames.at(static_cast<std::size_t>(t)); }

// Entry t of every table belongs to theme t, so no table is out of order.
TEST(ThemeArtTest, EveryTableIsInThemeOrder) {
    const MenuThemeArt& m = kMenuThemeArt;
    for (int32_t t = 0; t < contracts::kThemeCount; ++t) {
        const GameOverThemeArt& g = ForTheme(kGameOverThemeArt, t);
        for (std::string_view entry :
             {ForTheme(m.themePreviewImages, t), ForTheme(m.containerSprite, t), ForTheme(m.menuButtonSprite, t),
              ForTheme(m.logoSprite, t), ForTheme(m.bottomSprite, t), ForTheme(m.bgMaterial, t),
              ForTheme(m.jingleSound, t), ForTheme(m.themePreviewSounds, t), g.panel, g.bottom, g.background}) {
            // The theme's name has to appear somewhere in the entry, as "Night" does in
            // "containerNight".
            EXPECT_NE(entry.find(Name(t)), std::string_view::npos) << entry << " for theme " << t;
        }
    }
    EXPECT_EQ(ForTheme(kGameOverThemeArt, 4).panel, "containerNight");
    EXPECT_EQ(ForTheme(kGameOverThemeArt, 2).bottom, "bottomFuture");
    EXPECT_EQ(ForTheme(kGameOverThemeArt, 1).background, "bgBamboo");
}

TEST(ThemeArtTest, ClassicAndKidsTakeTheDarkIconsTheOthersTheLight) {
    const std::vector<const IconSet*> expected{&kDarkIcons,  &kLightIcons, &kLightIcons,
                                               &kDarkIcons,  &kLightIcons, &kLightIcons};
    for (int32_t t = 0; t < contracts::kThemeCount; ++t) {
        const IconSet& set = *ForTheme(kIconSets, t);
        // Addresses are compared, so the table has to point at the shared sets themselves; an
        // equal copy would fail.
        EXPECT_EQ(&set, expected.at(static_cast<std::size_t>(t))) << t;
        EXPECT_EQ(set.counters, kWhiteColor) << t;
        // The login label contrasts with the menu labels: white in the dark set, and not white in
        // the light set, whose menu labels are white.
        EXPECT_NE(set.loginLabel, set.menuButtonLabels) << t;
    }
    EXPECT_EQ(kLightIcons.btnPlayIcon, "btnPlayWhite");
    EXPECT_EQ(kLightIcons.menuButtonLabels, kWhiteColor);
    EXPECT_EQ(kDarkIcons.appleImage, "appleBlack");
    EXPECT_EQ(kDarkIcons.loginLabel, kWhiteColor);
}

}  // namespace
}  // namespace spellspin::themes
