#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "contracts/themes.h"
#include "platform/scene/components.h"

// The built-in art of every theme, one entry per theme number in theme order
// (Classic, Bamboo, Future, Kids, Night, Techno). Image and material entries
// are art ids drawn from Resources/art/<id>.svg; sound entries are clip ids.
namespace spellspin::themes {

template <typename T>
using PerTheme = std::array<T, contracts::kThemeCount>;

// The main menu and its theme shop.
struct MenuThemeArt {
    PerTheme<std::string_view> themePreviewImages;
    PerTheme<std::string_view> containerSprite;
    PerTheme<std::string_view> menuButtonSprite;
    PerTheme<std::string_view> logoSprite;
    PerTheme<std::string_view> bottomSprite;
    PerTheme<std::string_view> bgMaterial;
    PerTheme<std::string_view> jingleSound;
    PerTheme<std::string_view> themePreviewSounds;
};

inline constexpr MenuThemeArt kMenuThemeArt{
    {"themePreviewClassic", "themePreviewBamboo", "themePreviewFuture", "themePreviewKids", "themePreviewNight",
     "themePreviewTechno"},
    {"containerClassic", "containerBamboo", "containerFuture", "containerKids", "containerNight", "containerTechno"},
    {"menuButtonClassic", "menuButtonBamboo", "menuButtonFuture", "menuButtonKids", "menuButtonNight",
     "menuButtonTechno"},
    {"logoClassicImg", "logoBambooImg", "logoFutureImg", "logoKidsImg", "logoNightImg", "logoTechnoImg"},
    {"bottomClassic", "bottomBamboo", "bottomFuture", "bottomKids", "bottomNight", "bottomTechno"},
    {"bgClassic", "bgBamboo", "bgFuture", "bgKids", "bgNight", "bgTechno"},
    {"jingleClassic", "jingleBamboo", "jingleFuture", "jingleKids", "jingleNight", "jingleTechno"},
    {"shopPreviewClassic", "shopPreviewBamboo", "shopPreviewFuture", "shopPreviewKids", "shopPreviewNight",
     "shopPreviewTechno"},
};

// The two colour settings of the theme shop.
inline constexpr platform::Color kWhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kBlackColor{0.1f, 0.1f, 0.15f, 1.0f};

// The menu's icons and text colours for one kind of theme: light icons on
// dark art, or dark icons on light art.
struct IconSet {
    std::string_view btnPlayIcon;
    std::string_view btnDailyIcon;
    std::string_view btnThemesIcon;
    std::string_view btnHighScoresIcon;
    std::string_view btnLoginIcon;
    std::string_view appleImage;
    platform::Color menuButtonLabels;
    platform::Color counters;  // the jewel and trophy counters, white in every set
    platform::Color loginLabel;  // always the colour the button labels do not take
};

inline constexpr IconSet kLightIcons{"btnPlayWhite",       "btnDailyWhite", "btnThemesWhite", "btnHighScoresWhite",
                                     "btnLoginWhite",      "appleWhite",    kWhiteColor,      kWhiteColor,
                                     kBlackColor};
inline constexpr IconSet kDarkIcons{"btnPlayBlack",       "btnDailyBlack", "btnThemesBlack", "btnHighScoresBlack",
                                    "btnLoginBlack",      "appleBlack",    kBlackColor,      kWhiteColor,
                                    kWhiteColor};

// Which set each theme takes: Classic and Kids have light art and dark icons.
inline constexpr PerTheme<const IconSet*> kIconSets{&kDarkIcons,  &kLightIcons, &kLightIcons,
                                                    &kDarkIcons,  &kLightIcons, &kLightIcons};

// One row of the game-over screen's art.
struct GameOverThemeArt {
    std::string_view panel;
    std::string_view bottom;
    std::string_view background;
};

inline constexpr PerTheme<GameOverThemeArt> kGameOverThemeArt{{
    {"containerClassic", "bottomClassic", "bgClassic"},
    {"containerBamboo", "bottomBamboo", "bgBamboo"},
    {"containerFuture", "bottomFuture", "bgFuture"},
    {"containerKids", "bottomKids", "bgKids"},
    {"containerNight", "bottomNight", "bgNight"},
    {"containerTechno", "bottomTechno", "bgTechno"},
}};

// The entry of theme `theme` (0 to 5) of a table.
template <typename T>
const T& ForTheme(const PerTheme<T>& table, int32_t theme) {
    return table.at(static_cast<std::size_t>(theme));
}

}  // namespace spellspin::themes
