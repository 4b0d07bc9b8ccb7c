/*
 * Checks when a score lifts the level. LevelReached compares the score with the threshold of the
 * next level alone and returns that level, or no value when the score falls short or the last
 * level is already held. Levels cost 50 points each, up to kMaxLevel.
 */
#include "game/rules/level.h"

#include <gtest/gtest.h>

#include <limits>

namespace spellspin::game {
namespace {

struct LevelCase {
    int32_t curLevel;
    int32_t score;
    std::optional<int32_t> reached;
};

class LevelReachedTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelReachedTest, ChecksOnlyTheNextLevel) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(LevelReached(c.curLevel, c.score), c.reached)
        << "level " << c.curLevel << " score " << c.score;
}

// At level 0, 47 + 5 = 52 passes 50, but 1000 points still give just level 1. At the int32_t
// maximum one more level would overflow, so the cap must be tested before anything is added.
INSTANTIATE_TEST_SUITE_P(
    Scores, LevelReachedTest,
    ::testing::Values(LevelCase{0, 47 + 5, 1},         // 47 and a 2 + 3 word
                      LevelCase{1, 96 + 5, 2},         // 96 and a 2 + 3 word
                      LevelCase{0, 49, std::nullopt}, LevelCase{0, 50, 1},
                      LevelCase{0, 101, 1},            // never two levels at once
                      LevelCase{0, 1000, 1}, LevelCase{1, 99, std::nullopt},
                      LevelCase{1, 93, std::nullopt},  // title word before its bonus
                      LevelCase{1, 120, 2},            // the next word after the bonus
                      LevelCase{3, 150, std::nullopt}, // a fallen score never lowers it
                      LevelCase{5, -20, std::nullopt}, LevelCase{19, 999, std::nullopt},
                      LevelCase{19, 1000, 20}, LevelCase{20, 1050, std::nullopt},
                      LevelCase{20, std::numeric_limits<int32_t>::max(), std::nullopt},
                      LevelCase{std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int32_t>::max(), std::nullopt}));

TEST(LevelThresholdTest, IsFiftyPointsPerLevel) {
    EXPECT_EQ(LevelThreshold(1), 50);
    EXPECT_EQ(LevelThreshold(2), 100);
    // Fixes kMaxLevel at 20, as 20 * 50 = 1000.
    EXPECT_EQ(LevelThreshold(kMaxLevel), 1000);
}

TEST(LevelReachedTest, ClimbingWordByWordStopsAtTwenty) {
    int32_t level = 0;
    int32_t score = 0;
    int levelUps = 0;
    // Five points a word give a level every tenth word, so level 20 comes with word 200 and the
    // other 300 words add none.
    for (int word = 0; word < 500; ++word) {
        score += 5;
        if (const std::optional<int32_t> next = LevelReached(level, score)) {
            EXPECT_EQ(*next, level + 1);
            EXPECT_GE(score, LevelThreshold(*next));
            level = *next;
            ++levelUps;
        }
    }
    EXPECT_EQ(level, kMaxLevel);
    EXPECT_EQ(levelUps, kMaxLevel);
}

}  // namespace
}  // namespace spellspin::game
