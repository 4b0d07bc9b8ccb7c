/*
 * Checks what a new level pays: JewelsPerLevel depends on the mode alone, EarnsTrophy on the mode
 * and the level. Both take a RewardMode of four flags, which by the case names are hard, practice,
 * daily and whether the practice key exists. The last two tests add the rewards up level by level.
 */
#include "game/rules/rewards.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::game {
namespace {

struct JewelCase {
    std::string name;
    RewardMode mode;
    int32_t jewels;
};

class JewelsPerLevelTest : public ::testing::TestWithParam<JewelCase> {};

TEST_P(JewelsPerLevelTest, HardBeforePracticeBeforeEasy) {
    EXPECT_EQ(JewelsPerLevel(GetParam().mode), GetParam().jewels);
}

// Hard gives 3 and outranks practice, so hard practice also gives 3; easy practice gives 1, and
// easy solo and daily give 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, JewelsPerLevelTest,
    ::testing::Values(JewelCase{"EasySolo", {false, false, false, true}, 2},
                      JewelCase{"EasyDaily", {false, false, true, true}, 2},
                      JewelCase{"EasyPractice", {false, true, false, true}, 1},
                      JewelCase{"HardSolo", {true, false, false, true}, 3},
                      JewelCase{"HardPractice", {true, true, false, true}, 3},
                      JewelCase{"HardDaily", {true, false, true, true}, 3}),
    [](const ::testing::TestParamInfo<JewelCase>& info) { return info.param.name; });

struct TrophyCase {
    std::string name;
    RewardMode mode;
    int32_t level;
    bool trophy;
};

class EarnsTrophyTest : public ::testing::TestWithParam<TrophyCase> {};

TEST_P(EarnsTrophyTest, OnlyInAHardDailyChallenge) {
    const TrophyCase& c = GetParam();
    EXPECT_EQ(EarnsTrophy(c.mode, c.level), c.trophy);
}

// Without the practice key a hard daily game earns nothing at level 1 but does at level 2. With
// practice on there is no trophy even at level 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, EarnsTrophyTest,
    ::testing::Values(TrophyCase{"HardDailyLevel1", {true, false, true, true}, 1, true},
                      TrophyCase{"HardDailyLevel2", {true, false, true, true}, 2, true},
                      TrophyCase{"HardDailyLevel1NoPracticeKey", {true, false, true, false}, 1, false},
                      TrophyCase{"HardDailyLevel2NoPracticeKey", {true, false, true, false}, 2, true},
                      TrophyCase{"HardDailyPractice", {true, true, true, true}, 2, false},
                      TrophyCase{"EasyDaily", {false, false, true, true}, 2, false},
                      TrophyCase{"HardSolo", {true, false, false, true}, 2, false}),
    [](const ::testing::TestParamInfo<TrophyCase>& info) { return info.param.name; });

TEST(RewardsTest, EasySoloGameToLevelThreeEarnsSixJewels) {
    const RewardMode easySolo{false, false, false, true};
    int32_t jewels = 0;
    int32_t trophies = 0;
    for (int32_t level = 1; level <= 3; ++level) {
        jewels += JewelsPerLevel(easySolo);
        trophies += EarnsTrophy(easySolo, level) ? 1 : 0;
    }
    // Three levels at 2 jewels each.
    EXPECT_EQ(jewels, 6);
    EXPECT_EQ(trophies, 0);
}

TEST(RewardsTest, HardDailyChallengeToLevelTwoEarnsTwoTrophies) {
    const RewardMode hardDaily{true, false, true, true};
    int32_t trophies = 0;
    for (int32_t level = 1; level <= 2; ++level) {
        trophies += EarnsTrophy(hardDaily, level) ? 1 : 0;
    }
    // The practice key is there, so level 1 counts as well as level 2.
    EXPECT_EQ(trophies, 2);
}

}  // namespace
}  // namespace spellspin::game
