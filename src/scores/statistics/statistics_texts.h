#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scores/statistics/game_record.h"

namespace spellspin::scores {

// The statistics page's words in one menu language.
struct StatisticsTexts {
    std::string_view title;
    std::array<std::string_view, kPlayModes> modes;
    // Column heads: played, best, average of the last 10, best level, words.
    std::array<std::string_view, 5> columns;
    std::string_view longestWord;
    std::string_view bestWord;
    std::string_view timePlayed;
    std::string_view recentChart;
    std::string_view scoreChart;
    std::string_view daily;
    std::string_view best;
    std::string_view noGames;
    std::string_view reset;
    std::string_view resetTitle;
    std::string_view resetQuestion;
    std::string_view yes;
    std::string_view no;
    std::string_view streak;      // the daily page's "streak: 3 (best 7)"
    std::string_view bestStreak;
    // What stands between a name and its value: French sets a no-break space
    // before its colon, Chinese a full-width colon.
    std::string_view colon;
    // The units of a time played: seconds, minutes, hours.
    std::string_view seconds;
    std::string_view minutes;
    std::string_view hours;
};

// The texts for the number stored under "lang"; English for any other.
const StatisticsTexts& StatisticsTextsFor(int32_t language);

// "name: value" in the language's own way, as every line of the page reads.
std::string LabelledValue(std::string_view name, std::string_view value, int32_t language);

// The daily page's and a daily's game-over screen's "streak: 3   best: 7".
std::string StreakText(int32_t current, int32_t best, int32_t language);

// A time played as the page shows it: "45 s", "12 min", "2 h 05 min", in
// the language's units ("2 小时 05 分钟").
std::string TimePlayedText(int32_t seconds, int32_t language);

}  // namespace spellspin::scores
