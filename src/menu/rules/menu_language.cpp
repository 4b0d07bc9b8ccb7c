/*
 * Holds the menu's wording in three languages and looks it up by language code or by stored
 * number. The tables are parallel: one index selects the same language in kTexts, kCodes and
 * kDifficultyLabels. Lookups by number check the range first and return nothing outside it, while
 * DailyTitle falls back to English.
 */
#include "menu/rules/menu_language.h"

#include <array>

namespace spellspin::menu {

namespace {

// Row order matters: TextsOf finds a position in kCodes and uses it here, so each row must sit at
// the index equal to its stored number.
constexpr std::array<LanguageTexts, 3> kTexts{{
    {0, "enLangSpr", "please select your language for menus", "play", "daily", "practice", "high scores", "themes",
     "themes", "game center high scores", "no scores yet", "no trophies yet", "not connected"},
    {1, "frLangSpr", "veuillez sélectionner votre langue pour les menus", "jouer seul", "challenge de jour",
     "pratique", "scores élevés", "thèmes", "thèmes", "scores du centre de jeux", "pas encore de scores",
     "pas encore de trophées", "pas de connexion"},
    {2, "cnLangSpr", "请选择您的菜单语言", "独奏", "每日的挑战", "实践", "高分数", "主题", "主题", "游戏中心高分",
     "还没有分数", "还没有奖杯", "未连接"},
}};

constexpr std::array<std::string_view, 3> kCodes{kEnglish, kFrench, kChinese};

struct DifficultyLabels {
    ModeLabels hard;
    ModeLabels easy;
};

constexpr std::array<DifficultyLabels, 3> kDifficultyLabels{{
    {{"play", "daily challenge"}, {"play", "practice"}},
    {{"jouer seul", "challenge de jour"}, {"jouer seul", "pratique"}},
    {{"独奏", "每日的挑战"}, {"独奏", "实践"}},
}};

// The lower bound matters as much as the upper, since callers cast the number to an unsigned
// index.
bool IsStoredLanguage(int32_t lang) { return lang >= 0 && lang < static_cast<int32_t>(kCodes.size()); }

}  // namespace

// The pointer refers to a constant table, so it stays valid for the whole run and the caller must
// not free it.
const LanguageTexts* TextsOf(std::string_view code) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == code) {
            return &kTexts[i];
        }
    }
    return nullptr;
}

std::optional<std::string_view> CodeOfStored(int32_t lang) {
    if (!IsStoredLanguage(lang)) {
        return std::nullopt;
    }
    return kCodes[static_cast<std::size_t>(lang)];
}

std::optional<ModeLabels> DifficultyModeLabels(int32_t lang, bool hard) {
    if (!IsStoredLanguage(lang)) {
        return std::nullopt;
    }
    const DifficultyLabels& labels = kDifficultyLabels[static_cast<std::size_t>(lang)];
    return hard ? labels.hard : labels.easy;
}

std::string DailyTitle(std::string_view code, std::string_view n) {
    std::string_view before = "Daily Challenge (#";
    if (code == kFrench) {
        before = "Défi du jour (#";
    } else if (code == kChinese) {
        before = "每日挑战 (#";
    }
    // Until the server gives the day's number the title stands alone, with
    // no empty "(#)" after it.
    if (n.empty()) {
        // Each opening ends in " (#", three one-byte characters, so the cut leaves "Daily
        // Challenge" and cannot split a Chinese or accented letter.
        return std::string(before.substr(0, before.size() - 3));
    }
    return std::string(before) + std::string(n) + ")";
}

}  // namespace spellspin::menu
