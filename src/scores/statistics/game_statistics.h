#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scores/statistics/game_record.h"

namespace spellspin::scores {

// One mode's figures. `lastScores` holds the scores of its last finished
// games, oldest first, at most kAveragedGames of them.
struct ModeStatistics {
    int32_t played = 0;
    int32_t best = 0;
    int32_t bestLevel = 0;
    int32_t words = 0;
    std::vector<int32_t> lastScores;

    bool operator==(const ModeStatistics&) const = default;
};

// A finished game as the chart of recent games draws it.
struct RecentGame {
    PlayMode mode = PlayMode::SoloEasy;
    int32_t score = 0;

    bool operator==(const RecentGame&) const = default;
};

// The lowest score of each bar of the histogram of every finished game's
// score; the last bar has no top, and a score below 0 joins the first.
inline constexpr std::array<int32_t, 7> kScoreBinFloors{0, 25, 50, 100, 150, 200, 300};

struct GameStatistics {
    static constexpr std::size_t kAveragedGames = 10;
    static constexpr std::size_t kRecentGames = 30;

    std::array<ModeStatistics, kPlayModes> modes{};
    // The last finished games of every mode, oldest first.
    std::vector<RecentGame> recent;
    std::string longestWord;
    std::string bestWord;
    int32_t bestWordPoints = 0;
    int32_t secondsPlayed = 0;
    std::array<int32_t, kScoreBinFloors.size()> scoreBins{};

    const ModeStatistics& Of(PlayMode mode) const { return modes[static_cast<std::size_t>(mode)]; }
    ModeStatistics& Of(PlayMode mode) { return modes[static_cast<std::size_t>(mode)]; }
    bool operator==(const GameStatistics&) const = default;
};

// The statistics with one more game counted. Counts and the time played stop
// at the int32_t maximum rather than wrap.
GameStatistics WithGame(GameStatistics statistics, const GameRecord& game);

// The mean of a mode's last scores, rounded to the nearest whole point
// (halves away from zero); 0 before any finished game.
int32_t AverageOfLastScores(const ModeStatistics& mode);

// The histogram bar a score falls in.
std::size_t ScoreBin(int32_t score);

}  // namespace spellspin::scores
