/*
 * Checks the menu's texts in English, French and Chinese. A language has a short code and a stored
 * number, and the lookups from either must agree and must refuse unknown values. The labels for
 * difficulty and the title of the daily challenge are then compared for each language.
 */
#include "menu/rules/menu_language.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::menu {
namespace {

TEST(MenuLanguageTest, OnlyTheThreeCodesHaveTextsAndTheirStoredNumbers) {
    // ASSERT stops the test on a null pointer, which the lines below would otherwise read through.
    ASSERT_NE(TextsOf("en"), nullptr);
    ASSERT_NE(TextsOf("fr"), nullptr);
    ASSERT_NE(TextsOf("cn"), nullptr);
    EXPECT_EQ(TextsOf("en")->stored, 0);
    EXPECT_EQ(TextsOf("fr")->stored, 1);
    EXPECT_EQ(TextsOf("cn")->stored, 2);
    // Codes match exactly: neither upper case nor a trailing space is forgiven.
    for (const char* other : {"", "EN", "de", "zh", "en "}) {
        EXPECT_EQ(TextsOf(other), nullptr) << other;
    }
}

TEST(MenuLanguageTest, AStoredNumberNamesACodeOnlyFromZeroToTwo) {
    EXPECT_EQ(CodeOfStored(0), kEnglish);
    EXPECT_EQ(CodeOfStored(1), kFrench);
    EXPECT_EQ(CodeOfStored(2), kChinese);
    EXPECT_FALSE(CodeOfStored(-1));
    EXPECT_FALSE(CodeOfStored(3));
}

// The difficulty looks write their own hard English label, which is not the
// language switch's.
TEST(MenuLanguageTest, TheLooksAndTheSwitchDifferOnlyInTheHardEnglishLabel) {
    EXPECT_EQ(DifficultyModeLabels(0, true)->second, "daily challenge");
    EXPECT_EQ(TextsOf("en")->dailyHard, "daily");
    for (int32_t lang = 0; lang <= 2; ++lang) {
        // Goes from number to code to texts, so each round also ties the two lookups together.
        const LanguageTexts* texts = TextsOf(*CodeOfStored(lang));
        EXPECT_EQ(DifficultyModeLabels(lang, false)->first, texts->play);
        EXPECT_EQ(DifficultyModeLabels(lang, false)->second, texts->practiceEasy);
        EXPECT_EQ(DifficultyModeLabels(lang, true)->first, texts->play);
        // English is left out because its hard label is "daily challenge" here but "daily" in the
        // texts, as checked above.
        if (lang != 0) {
            EXPECT_EQ(DifficultyModeLabels(lang, true)->second, texts->dailyHard);
        }
    }
    EXPECT_FALSE(DifficultyModeLabels(3, true));
    EXPECT_FALSE(DifficultyModeLabels(-1, false));
}

struct TitleCase {
    std::string code;
    // An empty number drops the whole " (#...)" part. An unknown code such as "de" gets the
    // English title, although TextsOf gives null for it.
    std::string n;
    std::string title;
};

class DailyTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DailyTitleTest, WrapsTheNumberInTheLanguagesTitle) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(DailyTitle(c.code, c.n), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DailyTitleTest,
    ::testing::Values(TitleCase{"en", "123", "Daily Challenge (#123)"},
                      TitleCase{"fr", "123", "Défi du jour (#123)"},
                      TitleCase{"cn", "123", "每日挑战 (#123)"}, TitleCase{"de", "7", "Daily Challenge (#7)"},
                      TitleCase{"", "", "Daily Challenge"}, TitleCase{"fr", "", "Défi du jour"},
                      TitleCase{"cn", "", "每日挑战"}));

}  // namespace
}  // namespace spellspin::menu
