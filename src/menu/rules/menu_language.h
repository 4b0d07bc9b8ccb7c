#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::menu {

// Menu language codes, stored under "lang" as 0, 1 and 2.
inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kFrench = "fr";
inline constexpr std::string_view kChinese = "cn";

// The menu's texts in one language, as the language switch writes them.
struct LanguageTexts {
    int32_t stored;                 // its number under "lang"
    std::string_view picture;       // the language page's top picture
    std::string_view prompt;        // the language page's prompt and its shadow
    std::string_view play;          // first mode button
    std::string_view dailyHard;     // second mode button in hard difficulty
    std::string_view practiceEasy;  // second mode button in easy difficulty
    std::string_view highScores;
    std::string_view themes;
    std::string_view themesTitle;
    std::string_view highScoresGC;
    // Why an online list of the high-score page shows no line.
    std::string_view noScores;
    std::string_view noTrophies;
    std::string_view notConnected;
};

// The texts of "en", "fr" or "cn"; null for any other code.
const LanguageTexts* TextsOf(std::string_view code);

// The code stored as `lang`; nothing for a number outside 0 to 2.
std::optional<std::string_view> CodeOfStored(int32_t lang);

// The two mode-button labels the difficulty looks write, chosen by the
// stored "lang"; nothing for a number outside 0 to 2. Their hard English
// second label differs from the language switch's own.
struct ModeLabels {
    std::string_view first;
    std::string_view second;
};
std::optional<ModeLabels> DifficultyModeLabels(int32_t lang, bool hard);

// The daily page's title for daily game string `n`: French for "fr",
// Chinese for "cn", English for every other code.
std::string DailyTitle(std::string_view code, std::string_view n);

}  // namespace spellspin::menu
