/*
 * Turns the statistics and the daily streak into settings values and back. Lists of numbers are
 * kept as text, built by Joined or RecentText and read through Split and Numbers, while the words
 * and the totals have keys of their own. A list is taken whole or dropped whole, so one bad number
 * resets its own key's figures and leaves the rest. RecordGame is the full round trip: read,
 * WithGame, write.
 */
#include "scores/statistics/statistics_store.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/decimal.h"
#include "contracts/settings_keys.h"
#include "platform/store/settings_store.h"

namespace spellspin::scores {

namespace keys = contracts::keys;

namespace {

// The order is that of PlayMode, since the index into this array is also the index into
// statistics.modes.
constexpr std::array<std::string_view, kPlayModes> kModeKeys{keys::kStatsSoloEasy, keys::kStatsSoloHard,
                                                             keys::kStatsPractice, keys::kStatsDaily};

// The parts are views into the text and hold only as long as it does. Two separators in a row, or
// one at either end, give an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Without this an empty text would give one empty part instead of none, and an empty list has
    // to read as no numbers.
    if (text.empty()) {
        return parts;
    }
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// Every part a decimal int32, or nothing.
std::optional<std::vector<int32_t>> Numbers(std::string_view text, char separator = ' ') {
    std::vector<int32_t> numbers;
    for (std::string_view part : Split(text, separator)) {
        const auto number = contracts::ParseDecimalInt32(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::string Joined(const std::vector<int32_t>& numbers, char separator = ' ') {
    std::string text;
    for (const int32_t number : numbers) {
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(number);
    }
    return text;
}

// "12 85 4 130|20 85 40" means 12 played, best 85, level 4, 130 words and three last scores,
// oldest first. A mode without a finished game ends at the bar: "1 0 0 0|" still splits into two
// halves, the second empty.
ModeStatistics ReadMode(std::string_view text) {
    const std::vector<std::string_view> halves = Split(text, '|');
    if (halves.size() != 2) {
        return {};
    }
    const auto figures = Numbers(halves[0]);
    const auto last = Numbers(halves[1]);
    // A list longer than the limit is refused, because WithGame drops just one score per game and
    // would never bring it back down.
    if (!figures || figures->size() != 4 || !last || last->size() > GameStatistics::kAveragedGames) {
        return {};
    }
    // Filled by position, so this line, ModeText and the fields of ModeStatistics must keep the
    // same order.
    return {(*figures)[0], (*figures)[1], (*figures)[2], (*figures)[3], *last};
}

std::string ModeText(const ModeStatistics& mode) {
    return Joined({mode.played, mode.best, mode.bestLevel, mode.words}) + "|" + Joined(mode.lastScores);
}

std::vector<RecentGame> ReadRecent(std::string_view text) {
    std::vector<RecentGame> recent;
    for (std::string_view entry : Split(text, ' ')) {
        // An entry is mode and score: "0:85 3:120" is a solo easy game of 85, then a daily of 120.
        // The size is tested before adding, so thirty entries are accepted and a thirty-first
        // empties the whole result.
        const auto pair = Numbers(entry, ':');
        if (!pair || pair->size() != 2 || (*pair)[0] < 0 || (*pair)[0] >= kPlayModes ||
            recent.size() == GameStatistics::kRecentGames) {
            return {};
        }
        recent.push_back({static_cast<PlayMode>((*pair)[0]), (*pair)[1]});
    }
    return recent;
}

std::string RecentText(const std::vector<RecentGame>& recent) {
    std::string text;
    for (const RecentGame& game : recent) {
        if (!text.empty()) {
            text += ' ';
        }
        // The mode is stored as its number, so renumbering PlayMode would give stored games
        // another mode.
        text += std::to_string(static_cast<int32_t>(game.mode)) + ":" + std::to_string(game.score);
    }
    return text;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // from_chars accepts no leading space or plus sign and reports overflow as an error, but it
    // stops quietly at the first character it can't use; comparing stop with end refuses a text
    // such as "12x".
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

GameStatistics ReadStatistics(const platform::SettingsStore& store) {
    GameStatistics statistics;
    for (std::size_t i = 0; i < kModeKeys.size(); ++i) {
        statistics.modes[i] = ReadMode(store.GetText(kModeKeys[i]));
    }
    statistics.recent = ReadRecent(store.GetText(keys::kStatsRecent));
    // Any other count leaves the bars at 0, so changing the number of floors discards a stored
    // histogram.
    if (const auto bins = Numbers(store.GetText(keys::kStatsScoreBins));
        bins && bins->size() == statistics.scoreBins.size()) {
        std::copy(bins->begin(), bins->end(), statistics.scoreBins.begin());
    }
    statistics.longestWord = store.GetText(keys::kStatsLongestWord);
    statistics.bestWord = store.GetText(keys::kStatsBestWord);
    statistics.bestWordPoints = store.GetInt(keys::kStatsBestWordPoints);
    statistics.secondsPlayed = store.GetInt(keys::kStatsSecondsPlayed);
    return statistics;
}

void WriteStatistics(platform::SettingsStore& store, const GameStatistics& statistics) {
    for (std::size_t i = 0; i < kModeKeys.size(); ++i) {
        store.SetText(kModeKeys[i], ModeText(statistics.modes[i]));
    }
    store.SetText(keys::kStatsRecent, RecentText(statistics.recent));
    store.SetText(keys::kStatsScoreBins,
                  Joined(std::vector<int32_t>(statistics.scoreBins.begin(), statistics.scoreBins.end())));
    store.SetText(keys::kStatsLongestWord, statistics.longestWord);
    store.SetText(keys::kStatsBestWord, statistics.bestWord);
    store.SetInt(keys::kStatsBestWordPoints, statistics.bestWordPoints);
    store.SetInt(keys::kStatsSecondsPlayed, statistics.secondsPlayed);
}

void RecordGame(platform::SettingsStore& store, const GameRecord& game) {
    WriteStatistics(store, WithGame(ReadStatistics(store), game));
}

void ResetStatistics(platform::SettingsStore& store) {
    for (std::string_view key : kModeKeys) {
        store.Delete(key);
    }
    // Together with the mode keys this mirrors what WriteStatistics sets; a key added there must
    // be added here too, or its figure survives a reset.
    for (std::string_view key : {keys::kStatsRecent, keys::kStatsScoreBins, keys::kStatsLongestWord,
                                 keys::kStatsBestWord, keys::kStatsBestWordPoints, keys::kStatsSecondsPlayed}) {
        store.Delete(key);
    }
}

DailyStreak ReadDailyStreak(const platform::SettingsStore& store) {
    const auto counts = Numbers(store.GetText(keys::kDailyStreak));
    const auto day = contracts::ParseDailyDate(store.GetText(keys::kDailyStreakDay));
    const auto time = ParseInt64(store.GetText(keys::kDailyStreakTime));
    // The three values count together or not at all. WithDailyPlayed keeps best at least as high
    // as current, so "3 5" is a run of 3 with a best of 5, while "5 3" reads as no streak.
    if (!counts || counts->size() != 2 || (*counts)[0] < 0 || (*counts)[1] < (*counts)[0] || !day || !time) {
        return {};
    }
    return {(*counts)[0], (*counts)[1], *day, *time};
}

void WriteDailyStreak(platform::SettingsStore& store, const DailyStreak& streak) {
    // Without a last day there is nothing to store. The stored streak is left as it is, so writing
    // an empty DailyStreak doesn't clear it.
    if (!streak.lastDay) {
        return;
    }
    store.SetText(keys::kDailyStreak, Joined({streak.current, streak.best}));
    store.SetText(keys::kDailyStreakDay, contracts::FormatDailyDate(*streak.lastDay));
    store.SetText(keys::kDailyStreakTime, std::to_string(streak.lastTime));
}

}  // namespace spellspin::scores
