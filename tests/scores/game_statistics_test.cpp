/*
 * Checks how finished and abandoned games are added to the player's statistics. WithGame takes the
 * statistics and one GameRecord and returns the new statistics, so the tests chain its calls. Some
 * figures are kept for each PlayMode and reached through Of, while the time played, the recent
 * games, the best words and the score histogram are shared by all modes. AverageOfLastScores and
 * ScoreBin are checked on their own too.
 */
#include "scores/statistics/game_statistics.h"

#include <gtest/gtest.h>

#include <limits>

namespace spellspin::scores {
namespace {

// Leaves the finished flag at its default, which the tests rely on to have the score counted. Each
// game lasts 60 seconds, so three of them add up to 180.
GameRecord Finished(PlayMode mode, int32_t score, int32_t level = 1, int32_t words = 0) {
    GameRecord game;
    game.mode = mode;
    game.score = score;
    game.level = level;
    game.words = words;
    game.secondsPlayed = 60;
    return game;
}

TEST(GameStatisticsTest, EachModeKeepsItsOwnFigures) {
    GameStatistics statistics;
    statistics = WithGame(statistics, Finished(PlayMode::SoloEasy, 40, 1, 12));
    statistics = WithGame(statistics, Finished(PlayMode::SoloEasy, 130, 3, 50));
    statistics = WithGame(statistics, Finished(PlayMode::Daily, 90, 2, 30));

    const ModeStatistics& easy = statistics.Of(PlayMode::SoloEasy);
    EXPECT_EQ(easy.played, 2);
    EXPECT_EQ(easy.best, 130);
    EXPECT_EQ(easy.bestLevel, 3);
    EXPECT_EQ(easy.words, 62);
    // (40 + 130) / 2 = 85; the daily game's 90 stays out of it.
    EXPECT_EQ(AverageOfLastScores(easy), 85);
    EXPECT_EQ(statistics.Of(PlayMode::Daily).played, 1);
    EXPECT_EQ(statistics.Of(PlayMode::SoloHard), ModeStatistics{});
    EXPECT_EQ(statistics.secondsPlayed, 180);
    EXPECT_EQ(statistics.recent.size(), 3u);
    // New games go in at the back, whatever their mode.
    EXPECT_EQ(statistics.recent.back(), (RecentGame{PlayMode::Daily, 90}));
}

TEST(GameStatisticsTest, AGameLeftEarlyIsPlayedWithoutAScore) {
    // The score, level and word are set high so that any of them leaking into the records would
    // show. Only the game count and the time played may grow.
    GameRecord left = Finished(PlayMode::SoloHard, 500, 9, 80);
    left.finished = false;
    left.longestWord = "strength";
    const GameStatistics statistics = WithGame({}, left);

    const ModeStatistics& hard = statistics.Of(PlayMode::SoloHard);
    EXPECT_EQ(hard.played, 1);
    EXPECT_EQ(hard.best, 0);
    EXPECT_EQ(hard.bestLevel, 0);
    EXPECT_TRUE(hard.lastScores.empty());
    EXPECT_TRUE(statistics.recent.empty());
    EXPECT_TRUE(statistics.longestWord.empty());
    EXPECT_EQ(statistics.secondsPlayed, 60);
}

TEST(GameStatisticsTest, TheAverageAndTheChartKeepOnlyTheLastGames) {
    GameStatistics statistics;
    for (int32_t i = 1; i <= 40; ++i) {
        statistics = WithGame(statistics, Finished(PlayMode::Practice, i));
    }
    const ModeStatistics& practice = statistics.Of(PlayMode::Practice);
    ASSERT_EQ(practice.lastScores.size(), GameStatistics::kAveragedGames);
    // The last ten of the scores 1 to 40 begin at 31. The list of recent games is longer and
    // begins at 11, so it holds 30.
    EXPECT_EQ(practice.lastScores.front(), 31);
    // 31 … 40: 355 / 10 = 35.5, a half rounded up.
    EXPECT_EQ(AverageOfLastScores(practice), 36);
    ASSERT_EQ(statistics.recent.size(), GameStatistics::kRecentGames);
    EXPECT_EQ(statistics.recent.front().score, 11);
    EXPECT_EQ(practice.played, 40);
}

TEST(GameStatisticsTest, TheAverageRoundsHalvesAwayFromZero) {
    // No scores at all give 0 rather than a division by zero.
    EXPECT_EQ(AverageOfLastScores({}), 0);
    // The inner list is lastScores. Here -5 / 2 = -2.5 goes to -3, while -4 / 3 on the next line
    // is nearer to -1. The last case needs a sum wider than 32 bits.
    EXPECT_EQ(AverageOfLastScores({1, 0, 0, 0, {-3, -2}}), -3);
    EXPECT_EQ(AverageOfLastScores({1, 0, 0, 0, {-4, 0, 0}}), -1);
    EXPECT_EQ(AverageOfLastScores({1, 0, 0, 0, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}}),
              std::numeric_limits<int32_t>::max());
}

TEST(GameStatisticsTest, TheLongestAndTheBestWordAreKeptAcrossGames) {
    GameRecord first = Finished(PlayMode::SoloEasy, 30);
    first.longestWord = "spring";
    first.bestWord = "quiz";
    first.bestWordPoints = 14;
    GameRecord second = Finished(PlayMode::SoloHard, 30);
    second.longestWord = "strand";  // as long: the first keeps its place
    second.bestWord = "jazz";
    second.bestWordPoints = 15;
    GameStatistics statistics = WithGame(WithGame({}, first), second);
    // The two records are independent: the longest word goes by length, the best one by points, so
    // each can come from a different game.
    EXPECT_EQ(statistics.longestWord, "spring");
    EXPECT_EQ(statistics.bestWord, "jazz");
    EXPECT_EQ(statistics.bestWordPoints, 15);
}

TEST(GameStatisticsTest, CountsStopAtTheLargestNumber) {
    GameStatistics statistics;
    statistics.Of(PlayMode::Daily).played = std::numeric_limits<int32_t>::max();
    // Ten seconds below the limit, so the game's 60 would overflow; the sum must stop at the limit
    // instead of wrapping round to a negative number.
    statistics.secondsPlayed = std::numeric_limits<int32_t>::max() - 10;
    statistics = WithGame(statistics, Finished(PlayMode::Daily, 5));
    EXPECT_EQ(statistics.Of(PlayMode::Daily).played, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(statistics.secondsPlayed, std::numeric_limits<int32_t>::max());
}

TEST(GameStatisticsTest, ScoresFallInTheirHistogramBars) {
    struct Case {
        int32_t score;
        std::size_t bin;
    };
    // The scores sit on both sides of the bars' edges: 24 is still in the first bar and 25 opens
    // the next. Negative scores fall in the first bar, and the last one takes everything from 300
    // up.
    for (const Case& c : {Case{-8, 0}, Case{0, 0}, Case{24, 0}, Case{25, 1}, Case{99, 2}, Case{100, 3},
                          Case{299, 5}, Case{300, 6}, Case{std::numeric_limits<int32_t>::max(), 6}}) {
        EXPECT_EQ(ScoreBin(c.score), c.bin) << c.score;
    }
    const GameStatistics statistics =
        WithGame(WithGame(WithGame({}, Finished(PlayMode::SoloEasy, 10)), Finished(PlayMode::SoloEasy, 12)),
                 Finished(PlayMode::Daily, 310));
    // The bars count games of all modes together: 10 and 12 fall in the first, the daily game's
    // 310 in the last.
    EXPECT_EQ(statistics.scoreBins[0], 2);
    EXPECT_EQ(statistics.scoreBins[6], 1);
}

}  // namespace
}  // namespace spellspin::scores
