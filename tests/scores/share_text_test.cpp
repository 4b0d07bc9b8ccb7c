/*
 * Checks the line of text that describes a finished game for sharing, comparing whole strings for
 * each play mode and language. The results differ in mode and figures so that singular and plural,
 * the daily number and the streak can be told apart.
 */
#include "scores/statistics/share_text.h"

#include <gtest/gtest.h>

namespace spellspin::scores {
namespace {

TEST(ShareTextTest, EveryModeInEveryLanguage) {
    // The four figures are points, words, level and streak, in this order.
    const SharedResult daily{PlayMode::Daily, "4711", 130, 58, 3, 5};
    // Copied with number 4711 and a streak of 5 still set, so it is the mode that keeps them out
    // of the text, not empty fields.
    SharedResult hard = daily;
    hard.mode = PlayMode::SoloHard;
    SharedResult practice{PlayMode::Practice, "", 1, 1, 1, 0};
    // Zero separates the languages: English writes "0 points" but French "0 point".
    SharedResult easy{PlayMode::SoloEasy, "", 0, 0, 1, 0};
    struct Case {
        SharedResult result;
        int32_t language;
        const char* text;
    };
    // Language 7 has no texts of its own and gets the English line.
    for (const Case& c : {
             Case{daily, 0, "Spell Spin daily #4711: 130 points, 58 words, level 3, streak 5"},
             Case{daily, 1, "Spell Spin défi du jour n° 4711 : 130 points, 58 mots, niveau 3, série de 5"},
             Case{daily, 2, "Spell Spin 每日挑战 #4711：130 分，58 个单词，第 3 级，连续 5 天"},
             // The daily number and the streak belong to a daily alone.
             Case{hard, 0, "Spell Spin solo (hard): 130 points, 58 words, level 3"},
             Case{hard, 2, "Spell Spin 单人（困难）：130 分，58 个单词，第 3 级"},
             Case{practice, 0, "Spell Spin practice: 1 point, 1 word, level 1"},
             Case{practice, 1, "Spell Spin entraînement : 1 point, 1 mot, niveau 1"},
             Case{easy, 0, "Spell Spin solo (easy): 0 points, 0 words, level 1"},
             Case{easy, 1, "Spell Spin solo (facile) : 0 point, 0 mot, niveau 1"},
             Case{easy, 7, "Spell Spin solo (easy): 0 points, 0 words, level 1"},
         }) {
        EXPECT_EQ(ShareText(c.result, c.language), c.text);
    }
}

TEST(ShareTextTest, ADailyWithoutAStreakOrANumberLeavesThemOut) {
    // An empty number drops the "#" part and a streak of 0 drops its words, while a negative score
    // keeps its sign.
    EXPECT_EQ(ShareText({PlayMode::Daily, "", -4, 2, 1, 0}, 0), "Spell Spin daily: -4 points, 2 words, level 1");
}

}  // namespace
}  // namespace spellspin::scores
