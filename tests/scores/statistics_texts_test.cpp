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

TEST(StatisticsTextsTest, ATimePlayedIsWrittenInTheLanguagesUnits) {
    struct Case {
        int32_t seconds;
        int32_t language;
        const char* text;
    };
    for (const Case& c : {
             Case{-5, 0, "0 s"},
             Case{45, 0, "45 s"},
             Case{720, 1, "12 min"},
             Case{98765, 0, "27 h 26 min"},
             Case{7500, 1, "2 h 05 min"},
             Case{45, 2, "45 秒"},
             Case{720, 2, "12 分钟"},
             Case{98765, 2, "27 小时 26 分钟"},
         }) {
        EXPECT_EQ(TimePlayedText(c.seconds, c.language), c.text) << c.seconds << " in " << c.language;
    }
}

}  // namespace
}  // namespace spellspin::scores
