/*
 * Checks how a daily string becomes a game number and how that number is written out.
 * ReadDailyGameString takes the first character as the onset number and the next two as the rime
 * number, and gives either a number or a problem text. GameNumberText then joins the two without
 * padding, so the text can be shorter than the string it came from.
 */
#include "board/daily_number.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::board {
namespace {

struct DailyCase {
    std::string daily;
    std::optional<GameNumber> number;
    std::string text;  // the game-number text, when read
};

class ReadDailyGameStringTest : public ::testing::TestWithParam<DailyCase> {};

TEST_P(ReadDailyGameStringTest, ReadsTheFirstThreeCharacters) {
    const DailyCase& c = GetParam();
    const DailyNumberReading reading = ReadDailyGameString(c.daily);
    // Fatal on a mismatch, so the number is known to be present when it is dereferenced below.
    ASSERT_EQ(reading.number, c.number) << "daily \"" << c.daily << "\"";
    if (c.number) {
        EXPECT_TRUE(reading.problem.empty());
        EXPECT_EQ(GameNumberText(*reading.number), c.text);
    } else {
        EXPECT_NE(reading.problem.find("non-digit"), std::string::npos) << reading.problem;
        // The problem has to fit on one line even when the bad character is itself a line feed, as
        // in "\n12".
        EXPECT_EQ(reading.problem.find('\n'), std::string::npos);
    }
}

// "307" splits into 3 and 07, which is 7, and so reads "37", while "342" keeps all its digits. "7"
// counts as "007", giving 0 and 7 and the text "07". Characters past the third are ignored, so
// "123x" is accepted, but "12 " is refused because its space is the third.
INSTANTIATE_TEST_SUITE_P(
    Strings, ReadDailyGameStringTest,
    ::testing::Values(DailyCase{"307", GameNumber{3, 7}, "37"},
                      DailyCase{"12345", GameNumber{1, 23}, "123"},
                      DailyCase{"342", GameNumber{3, 42}, "342"},
                      DailyCase{"000", GameNumber{0, 0}, "00"},
                      DailyCase{"999", GameNumber{9, 99}, "999"},
                      DailyCase{"123x", GameNumber{1, 23}, "123"},
                      // Short strings read as if padded on the left with zeros.
                      DailyCase{"7", GameNumber{0, 7}, "07"},
                      DailyCase{"42", GameNumber{0, 42}, "042"},
                      DailyCase{"05", GameNumber{0, 5}, "05"},
                      DailyCase{"", GameNumber{0, 0}, "00"},
                      DailyCase{"1a3", std::nullopt, ""}, DailyCase{"x", std::nullopt, ""},
                      DailyCase{"-12", std::nullopt, ""}, DailyCase{" 12", std::nullopt, ""},
                      DailyCase{"12 ", std::nullopt, ""}, DailyCase{"\n12", std::nullopt, ""},
                      DailyCase{"ab", std::nullopt, ""}));

// The bad character lies within the first three, so the quote must stop there and leave the tail
// out of the message.
TEST(ReadDailyGameStringTest, ProblemQuotesOnlyTheCharactersRead) {
    const DailyNumberReading reading = ReadDailyGameString("1b3secret-tail");
    EXPECT_FALSE(reading.number.has_value());
    EXPECT_NE(reading.problem.find("\"1b3\""), std::string::npos) << reading.problem;
    EXPECT_EQ(reading.problem.find("secret-tail"), std::string::npos) << reading.problem;
}

struct NumberTextCase {
    GameNumber number;
    std::string text;
};

class GameNumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(GameNumberTextTest, JoinsBothNumbersUnpadded) {
    EXPECT_EQ(GameNumberText(GetParam().number), GetParam().text);
}

// The leading 0 in "05" is the onset number itself, not padding.
INSTANTIATE_TEST_SUITE_P(Numbers, GameNumberTextTest,
                         ::testing::Values(NumberTextCase{{3, 7}, "37"},
                                           NumberTextCase{{3, 42}, "342"},
                                           NumberTextCase{{0, 5}, "05"},
                                           NumberTextCase{{0, 0}, "00"},
                                           NumberTextCase{{9, 99}, "999"},
                                           NumberTextCase{{1, 10}, "110"}));

}  // namespace
}  // namespace spellspin::board
