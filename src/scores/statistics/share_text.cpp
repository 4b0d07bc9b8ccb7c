/*
 * Builds the shared line by joining pieces from a word table chosen by language: title, mode,
 * score, words and level, with the number and the streak added for a daily. In English a daily can
 * read "Spell Spin daily #12: 1 point, 0 words, level 3, streak 4".
 */
#include "scores/statistics/share_text.h"

#include <array>
#include <string_view>

namespace spellspin::scores {

namespace {

struct ShareWords {
    std::array<std::string_view, kPlayModes> modes;  // "daily" is followed by " #N"
    std::string_view colon;
    std::string_view points;
    std::string_view point;
    std::string_view words;
    std::string_view word;
    std::string_view separator;
    std::string_view level;   // before the number
    std::string_view levelAfter;
    std::string_view streak;  // before the number
    std::string_view streakAfter;
};

// The outer order is the language number and the order within the modes is that of PlayMode, since
// both serve as indexes. Units and separators carry their own spaces, because ShareText adds none
// around them.
constexpr std::array<ShareWords, 3> kLanguages{{
    {{"solo (easy)", "solo (hard)", "practice", "daily"}, ": ", " points", " point", " words", " word", ", ",
     "level ", "", "streak ", ""},
    {{"solo (facile)", "solo (difficile)", "entraînement", "défi du jour"}, " : ", " points", " point", " mots",
     " mot", ", ", "niveau ", "", "série de ", ""},
    {{"单人（简单）", "单人（困难）", "练习", "每日挑战"}, "：", " 分", " 分", " 个单词", " 个单词", "，", "第 ",
     " 级", "连续 ", " 天"},
}};

// French counts 0 in the singular, English in the plural.
std::string Counted(int32_t count, std::string_view one, std::string_view many, bool zeroSingular) {
    const bool singular = count == 1 || (zeroSingular && count == 0);
    return std::to_string(count) + std::string(singular ? one : many);
}

}  // namespace

std::string ShareText(const SharedResult& result, int32_t language) {
    const std::size_t index = language >= 1 && language <= 2 ? static_cast<std::size_t>(language) : 0;
    const ShareWords& w = kLanguages[index];
    const bool french = index == 1;
    const bool daily = result.mode == PlayMode::Daily;

    std::string text = "Spell Spin ";
    text += w.modes[static_cast<std::size_t>(result.mode)];
    if (daily && !result.dailyNumber.empty()) {
        text += (french ? " n° " : " #") + result.dailyNumber;
    }
    text += w.colon;
    // The table holds the plural before the singular, while Counted takes the singular first; both
    // are string_views, so a swap would still compile.
    text += Counted(result.score, w.point, w.points, french);
    text += w.separator;
    text += Counted(result.words, w.word, w.words, french);
    text += w.separator;
    // The number sits between two pieces because Chinese needs a word on both sides of it; in
    // English and French the second is empty.
    text += std::string(w.level) + std::to_string(result.level) + std::string(w.levelAfter);
    if (daily && result.streak >= 1) {
        text += w.separator;
        text += std::string(w.streak) + std::to_string(result.streak) + std::string(w.streakAfter);
    }
    return text;
}

}  // namespace spellspin::scores
