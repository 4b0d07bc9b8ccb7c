#include "contracts/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::contracts::utf8 {
namespace {

const std::string kBad = "\xEF\xBF\xBD";

struct Utf8Case {
    std::string text;
    std::string repaired;    // each bad byte as U+FFFD
    std::size_t characters;  // as every walk counts them
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Every reading agrees on the same bytes: the repair, validity, the count,
// the walk by characters and the step back from the end.
TEST_P(Utf8Test, EveryReadingAgreesOnWhereCharactersStart) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Repaired(c.text), c.repaired);
    EXPECT_EQ(IsValid(c.text), c.repaired == c.text);
    EXPECT_EQ(CharacterCount(c.text), c.characters);
    EXPECT_EQ(CharacterCount(c.repaired), c.characters);
    EXPECT_EQ(PrefixLength(c.text, c.characters), c.text.size());
    std::size_t starts = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < c.text.size(); i += DecodeAt(c.text, i).length) {
        last = i;
        ++starts;
    }
    EXPECT_EQ(starts, c.characters);
    EXPECT_EQ(LastCharacterStart(c.text), last);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(Utf8Case{"", "", 0}, Utf8Case{"plain", "plain", 5}, Utf8Case{"Zoë 李 𝄞", "Zoë 李 𝄞", 7},
                      Utf8Case{"\x80", kBad, 1},                           // a lone continuation byte
                      Utf8Case{"a\xC3", "a" + kBad, 2},                    // cut at the end
                      Utf8Case{"\xC3(", kBad + "(", 2},                    // cut before a plain character
                      Utf8Case{"\xC0\xAF", kBad + kBad, 2},                // overlong "/"
                      Utf8Case{"\xE0\x80\xAF", kBad + kBad + kBad, 3},     // overlong in three bytes
                      Utf8Case{"\xED\xA0\x80", kBad + kBad + kBad, 3},     // a surrogate
                      Utf8Case{"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad, 4},  // past U+10FFFF
                      Utf8Case{"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", 1},         // U+10FFFF itself
                      Utf8Case{"\xF0\x9F\x8E", kBad + kBad + kBad, 3},             // a four-byte form cut short
                      Utf8Case{"\xFF\xFE", kBad + kBad, 2}));

TEST(Utf8DecodeTest, GivesTheCodePointOfEachLengthAndTheReplacementForABadByte) {
    EXPECT_EQ(DecodeAt("A", 0).point, U'A');
    EXPECT_EQ(DecodeAt("ë", 0).point, U'ë');
    EXPECT_EQ(DecodeAt("李", 0).point, U'李');
    EXPECT_EQ(DecodeAt("x𝄞", 1).point, U'𝄞');
    EXPECT_EQ(DecodeAt("x𝄞", 1).length, 4u);
    EXPECT_EQ(DecodeAt("\xC3(", 0).point, kReplacement);
    EXPECT_EQ(DecodeAt("\xC3(", 0).length, 1u);
    EXPECT_EQ(DecodeAt("ab", 2).length, 0u);
}

TEST(Utf8PrefixTest, CountsCharactersNotBytes) {
    EXPECT_EQ(PrefixLength("Zoë 李", 3), 4u);
    EXPECT_EQ(PrefixLength("Zoë 李", 5), 8u);
    EXPECT_EQ(PrefixLength("Zoë 李", 50), 8u);
    EXPECT_EQ(PrefixLength("Zoë", 0), 0u);
}

}  // namespace
}  // namespace spellspin::contracts::utf8
