/*
 * Holds the words of the statistics in English, French and Chinese and joins them to figures.
 * StatisticsTextsFor picks the table entry and the other methods go through it, so an unknown
 * language number gives English everywhere. The table lasts for the whole run, so the returned
 * reference stays valid.
 */
#include "scores/statistics/statistics_texts.h"

namespace spellspin::scores {

namespace {

// Entries are filled by position, so a new field needs its text at the same place in all three
// languages; one left out at the end would be empty without an error. The modes follow PlayMode
// and the columns follow the page's column order.
constexpr std::array<StatisticsTexts, 3> kTexts{{
    {"statistics",
     {"solo easy", "solo hard", "practice", "daily"},
     {"played", "best", "avg. 10", "level", "words"},
     "longest word",
     "top word",
     "time played",
     "last 30 games",
     "scores of all games",
     "daily",
     "best",
     "no games yet",
     "reset",
     "Reset statistics",
     "Clear every figure of this page? Jewels, themes and high scores stay.",
     "Reset",
     "Cancel",
     "streak",
     "best",
     ": ",
     "s",
     "min",
     "h"},
    {"statistiques",
     {"solo facile", "solo difficile", "entraînement", "défi du jour"},
     {"parties", "record", "moy. 10", "niveau", "mots"},
     "mot le plus long",
     "meilleur mot",
     "temps de jeu",
     "30 dernières parties",
     "scores de toutes les parties",
     "défi",
     "record",
     "aucune partie pour l'instant",
     "effacer",
     "Effacer les statistiques",
     "Effacer tous les chiffres de cette page ? Les joyaux, les thèmes et les scores restent.",
     "Effacer",
     "Annuler",
     "série",
     "record",
     "\u00a0: ",
     "s",
     "min",
     "h"},
    {"统计",
     {"单人简单", "单人困难", "练习", "每日挑战"},
     {"局数", "最高", "近10均", "最高级", "单词"},
     "最长单词",
     "最高分单词",
     "游戏时间",
     "最近 30 局",
     "所有局的分数",
     "每日",
     "最高",
     "还没有玩过",
     "清除",
     "清除统计",
     "清除本页的所有数据？宝石、主题和高分会保留。",
     "清除",
     "取消",
     "连续天数",
     "最高",
     "：",
     "秒",
     "分钟",
     "小时"},
}};

}  // namespace

const StatisticsTexts& StatisticsTextsFor(int32_t language) {
    return kTexts[language >= 1 && language <= 2 ? static_cast<std::size_t>(language) : 0];
}

std::string LabelledValue(std::string_view name, std::string_view value, int32_t language) {
    // The colon brings its own spacing: French has a no-break space before it, and the Chinese
    // full-width one has no space after it.
    return std::string(name) + std::string(StatisticsTextsFor(language).colon) + std::string(value);
}

std::string StreakText(int32_t current, int32_t best, int32_t language) {
    const StatisticsTexts& texts = StatisticsTextsFor(language);
    // A run of 3 with a best of 7 reads "streak: 3   best: 7" in English.
    return LabelledValue(texts.streak, std::to_string(current), language) + "   " +
           LabelledValue(texts.bestStreak, std::to_string(best), language);
}

std::string TimePlayedText(int32_t seconds, int32_t language) {
    const StatisticsTexts& texts = StatisticsTextsFor(language);
    const auto in = [](int32_t count, std::string_view unit) { return std::to_string(count) + " " + std::string(unit); };
    if (seconds < 60) {
        return in(seconds < 0 ? 0 : seconds, texts.seconds);
    }
    // Division drops the rest, so 3599 seconds read "59 min". 3900 seconds are 65 minutes and read
    // "1 h 05 min", the minutes padded to two digits once hours are shown.
    const int32_t minutes = seconds / 60;
    if (minutes < 60) {
        return in(minutes, texts.minutes);
    }
    const int32_t inHour = minutes % 60;
    return in(minutes / 60, texts.hours) + " " + (inHour < 10 ? "0" : "") + in(inHour, texts.minutes);
}

}  // namespace spellspin::scores
