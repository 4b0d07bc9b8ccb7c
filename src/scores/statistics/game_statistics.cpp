/*
 * Folds one game into the statistics: WithGame changes its own copy and returns it, leaving
 * reading and storing to the caller. A game left early stops after the played count and the time;
 * a finished one goes on to the scores, the histogram and the words.
 */
#include "scores/statistics/game_statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace spellspin::scores {

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

int32_t SaturatingAdd(int32_t total, int32_t more) {
    // Zero and negative amounts are ignored, so a total never shrinks; the test below subtracts
    // from kMax because adding first could overflow.
    if (more <= 0) {
        return total;
    }
    return total > kMax - more ? kMax : total + more;
}

// Longer wins; between words of one length the first made keeps its place.
bool IsLonger(const std::string& word, const std::string& than) { return word.size() > than.size(); }

}  // namespace

GameStatistics WithGame(GameStatistics statistics, const GameRecord& game) {
    ModeStatistics& mode = statistics.Of(game.mode);
    mode.played = SaturatingAdd(mode.played, 1);
    statistics.secondsPlayed = SaturatingAdd(statistics.secondsPlayed, game.secondsPlayed);
    if (!game.finished) {
        return statistics;
    }
    mode.best = std::max(mode.best, game.score);
    mode.bestLevel = std::max(mode.bestLevel, game.level);
    mode.words = SaturatingAdd(mode.words, game.words);
    mode.lastScores.push_back(game.score);
    // One score was just added, so dropping the oldest is enough to return to the limit.
    if (mode.lastScores.size() > GameStatistics::kAveragedGames) {
        mode.lastScores.erase(mode.lastScores.begin());
    }
    statistics.recent.push_back({game.mode, game.score});
    if (statistics.recent.size() > GameStatistics::kRecentGames) {
        statistics.recent.erase(statistics.recent.begin());
    }
    std::size_t bin = ScoreBin(game.score);
    statistics.scoreBins[bin] = SaturatingAdd(statistics.scoreBins[bin], 1);
    if (IsLonger(game.longestWord, statistics.longestWord)) {
        statistics.longestWord = game.longestWord;
    }
    // Strictly greater, so on a tie the earlier word stays.
    if (!game.bestWord.empty() && game.bestWordPoints > statistics.bestWordPoints) {
        statistics.bestWord = game.bestWord;
        statistics.bestWordPoints = game.bestWordPoints;
    }
    return statistics;
}

int32_t AverageOfLastScores(const ModeStatistics& mode) {
    if (mode.lastScores.empty()) {
        return 0;
    }
    const int64_t sum = std::accumulate(mode.lastScores.begin(), mode.lastScores.end(), int64_t{0});
    const auto count = static_cast<int64_t>(mode.lastScores.size());
    // Adding half the divisor before dividing rounds to the nearest. Scores 2 and 3 give (10 + 2)
    // / 4 = 3; a negative sum is mirrored, so -2 and -3 give -3.
    const int64_t rounded = sum >= 0 ? (2 * sum + count) / (2 * count) : -((-2 * sum + count) / (2 * count));
    return static_cast<int32_t>(rounded);
}

std::size_t ScoreBin(int32_t score) {
    std::size_t bin = 0;
    // The floors ascend, so the last one reached wins: 120 passes 0, 25, 50 and 100 and gets index
    // 3.
    for (std::size_t i = 0; i < kScoreBinFloors.size(); ++i) {
        if (score >= kScoreBinFloors[i]) {
            bin = i;
        }
    }
    return bin;
}

}  // namespace spellspin::scores
