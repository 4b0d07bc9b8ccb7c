#include "scores/statistics/statistics_texts.h"

#include <gtest/gtest.h>

namespace spellspin::scores {
namespace {

// A line of the statistics page or a streak reads as each language writes
// it: French keeps a no-break space before its colon (so the colon never
// starts a line), Chinese a full-width colon, as the shared result line does.
TEST(StatisticsTextsTest, ANameAndItsValueAreJoinedAsTheLanguageWritesThem) {
    struct Case {
        int32_t language;
        const char* labelled;
        const char* streak;
    };
    for (const Case& c : {
             Case{0, "time played: 12 min", "streak: 3   best: 7"},
             Case{1, "temps de jeu\u00a0: 12 min", "série\u00a0: 3   record\u00a0: 7"},
             Case{2, "游戏时间：12 min", "连续天数：3   最高：7"},
             Case{9, "time played: 12 min", "streak: 3   best: 7"},
         }) {
        EXPECT_EQ(LabelledValue(StatisticsTextsFor(c.language).timePlayed, "12 min", c.language), c.labelled);
        EXPECT_EQ(StreakText(3, 7, c.language), c.streak);
    }
}

}  // namespace
}  // namespace spellspin::scores
