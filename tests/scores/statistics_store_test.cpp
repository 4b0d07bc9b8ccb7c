/*
 * Checks that game statistics and the daily streak come back unchanged after being stored as text,
 * and what is read when a stored value is damaged. Both are spread over several keys but fail
 * differently: a bad statistics value loses only the part under its own key, while one bad streak
 * value discards the whole streak.
 */
#include "scores/statistics/statistics_store.h"

#include <gtest/gtest.h>

#include <string>

#include "contracts/settings_keys.h"
#include "platform/store/memory_store.h"

namespace spellspin::scores {
namespace {

namespace keys = contracts::keys;

// One record is used for all three games, so whatever is not set again carries over: the second
// game also has level 3 and 58 words.
GameStatistics SomeGames() {
    GameStatistics statistics;
    GameRecord game;
    game.mode = PlayMode::Daily;
    game.score = 130;
    game.level = 3;
    game.words = 58;
    game.longestWord = "straight";
    game.bestWord = "quick";
    game.bestWordPoints = 19;
    game.secondsPlayed = 120;
    statistics = WithGame(statistics, game);
    game.mode = PlayMode::SoloEasy;
    game.score = -4;
    statistics = WithGame(statistics, game);
    // A game left early: played, with no score to keep.
    game.mode = PlayMode::SoloHard;
    // The score is still -4 from the game before, and the expected texts show that it is not kept
    // for this one.
    game.finished = false;
    return WithGame(statistics, game);
}

TEST(StatisticsStoreTest, WhatIsWrittenReadsBackWhole) {
    platform::MemoryStore store;
    const GameStatistics written = SomeGames();
    WriteStatistics(store, written);
    EXPECT_EQ(ReadStatistics(store), written);
    // One daily game gives 1 played, score 130, level 3 and 58 words, and after the bar the score
    // again.
    EXPECT_EQ(store.GetText(keys::kStatsDaily), "1 130 3 58|130");
    // Each entry is a mode's number and a score, here 3 for the daily and 0 for solo easy. The
    // unfinished game has no entry.
    EXPECT_EQ(store.GetText(keys::kStatsRecent), "3:130 0:-4");
    EXPECT_EQ(store.GetText(keys::kStatsSoloHard), "1 0 0 0|");
}

TEST(StatisticsStoreTest, AFreshStoreHasNoGames) {
    platform::MemoryStore store;
    EXPECT_EQ(ReadStatistics(store), GameStatistics{});
    // A record with default values counts as a solo easy game. Recording it writes the other modes
    // too, so solo hard is stored as zeros.
    RecordGame(store, GameRecord{});
    EXPECT_EQ(ReadStatistics(store).Of(PlayMode::SoloEasy).played, 1);
    EXPECT_EQ(store.GetText(keys::kStatsSoloHard), "0 0 0 0|");
}

TEST(StatisticsStoreTest, ADamagedValueLosesOnlyItsOwnFigure) {
    // The values have too few numbers, no bar, a letter, eleven scores, a second bar, or a number
    // above the 32-bit limit of 2147483647.
    for (const char* damaged : {"", "1 2 3|", "1 2 3 4", "1 2 x 4|5", "1 2 3 4|1 2 3 4 5 6 7 8 9 10 11",
                                "1 2 3 4|5|6", "99999999999 0 0 0|"}) {
        platform::MemoryStore store;
        WriteStatistics(store, SomeGames());
        store.SetText(keys::kStatsDaily, damaged);
        const GameStatistics read = ReadStatistics(store);
        EXPECT_EQ(read.Of(PlayMode::Daily), ModeStatistics{}) << damaged;
        EXPECT_EQ(read.Of(PlayMode::SoloEasy).played, 1) << damaged;
        EXPECT_EQ(read.recent.size(), 2u) << damaged;
    }
    // In "0:1 x" the first entry is well formed, yet the whole list is dropped, not just the bad
    // entry.
    for (const char* damaged : {"4:10", "0:1 x", "0:1:2", "-1:5", "0:"}) {
        platform::MemoryStore store;
        store.SetText(keys::kStatsRecent, damaged);
        EXPECT_TRUE(ReadStatistics(store).recent.empty()) << damaged;
    }
}

TEST(StatisticsStoreTest, ResetClearsTheFiguresAndKeepsTheRestOfTheStore) {
    platform::MemoryStore store;
    store.SetText(keys::kJewels, "17");
    WriteStatistics(store, SomeGames());
    // The streak has its own keys, so it has to survive the reset with its one day.
    WriteDailyStreak(store, WithDailyPlayed({}, {2026, 12, 25}, 1798200000));
    ResetStatistics(store);
    EXPECT_EQ(ReadStatistics(store), GameStatistics{});
    EXPECT_EQ(store.GetText(keys::kJewels), "17");
    EXPECT_EQ(ReadDailyStreak(store).current, 1);
}

TEST(StatisticsStoreTest, TheStreakReadsBackAndADamagedOneIsNone) {
    platform::MemoryStore store;
    EXPECT_EQ(ReadDailyStreak(store), DailyStreak{});
    // 2028 is a leap year, so 29 February is a real day here. The same day in 2027, used below,
    // has the right form but does not exist.
    const DailyStreak written{4, 9, contracts::CalendarDay{2028, 2, 29}, 1835438400};
    WriteDailyStreak(store, written);
    EXPECT_EQ(ReadDailyStreak(store), written);

    struct Damage {
        std::string_view key;
        const char* text;
    };
    // "4" lacks the second number, and in "5 4" the first number is greater than the second.
    for (const Damage& d : {Damage{keys::kDailyStreak, "4"}, Damage{keys::kDailyStreak, "5 4"},
                            Damage{keys::kDailyStreakDay, "2027-02-29"}, Damage{keys::kDailyStreakTime, "12a"},
                            Damage{keys::kDailyStreakTime, ""}}) {
        platform::MemoryStore damaged;
        // A complete streak is written first and then one key is overwritten, so an empty result
        // can come only from that key.
        WriteDailyStreak(damaged, written);
        damaged.SetText(d.key, d.text);
        EXPECT_EQ(ReadDailyStreak(damaged), DailyStreak{}) << d.key << " " << d.text;
    }
}

}  // namespace
}  // namespace spellspin::scores
