/*
 * Checks two parsers that turn a whole text into a 32-bit integer or into nothing. Both refuse
 * blanks, a plus sign, trailing characters and values out of range, and they differ in how they
 * treat a minus sign. One case type serves both table-driven suites.
 */
#include "contracts/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace spellspin::contracts {
namespace {

struct DecimalCase {
    std::string_view text;
    std::optional<int32_t> expected;
};

class ParseDecimalInt32Test : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalInt32Test, ReadsOnlyWholeInt32Decimals) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(ParseDecimalInt32(c.text), c.expected) << "text \"" << c.text << "\"";
}

// Both ends of the int32 range are tried together with the first value beyond each. The lowest is
// written as -2147483647 - 1 because 2147483648 does not fit in an int before the minus is
// applied. Leading zeros are accepted, and "-0" reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalInt32Test,
    ::testing::Values(DecimalCase{"0", 0}, DecimalCase{"7", 7}, DecimalCase{"42", 42},
                      DecimalCase{"007", 7}, DecimalCase{"-4", -4}, DecimalCase{"-0", 0},
                      DecimalCase{"2147483647", 2147483647},
                      DecimalCase{"-2147483648", -2147483647 - 1},
                      DecimalCase{"2147483648", std::nullopt},
                      DecimalCase{"-2147483649", std::nullopt},
                      DecimalCase{"99999999999999999999", std::nullopt},
                      DecimalCase{"", std::nullopt}, DecimalCase{"-", std::nullopt},
                      DecimalCase{"+5", std::nullopt}, DecimalCase{" 5", std::nullopt},
                      DecimalCase{"5 ", std::nullopt}, DecimalCase{"5\n", std::nullopt},
                      DecimalCase{"12a", std::nullopt}, DecimalCase{"1.5", std::nullopt},
                      DecimalCase{"0x10", std::nullopt}, DecimalCase{"--1", std::nullopt},
                      DecimalCase{"1e3", std::nullopt}, DecimalCase{"\xef\xbc\x91", std::nullopt}));

class ParseDecimalCountTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalCountTest, ReadsOnlyUnsignedInt32Decimals) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(ParseDecimalCount(c.text), c.expected) << "text \"" << c.text << "\"";
}

// A minus sign is refused even where the value would be zero: "-0" gives nothing here, though
// ParseDecimalInt32 reads it as 0. The upper limit is the same 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Counts, ParseDecimalCountTest,
    ::testing::Values(DecimalCase{"0", 0}, DecimalCase{"17", 17}, DecimalCase{"2147483647", 2147483647},
                      DecimalCase{"-5", std::nullopt}, DecimalCase{"-0", std::nullopt},
                      DecimalCase{"2147483648", std::nullopt}, DecimalCase{"99999999999", std::nullopt},
                      DecimalCase{"+5", std::nullopt}, DecimalCase{" 5", std::nullopt},
                      DecimalCase{"5 ", std::nullopt}, DecimalCase{"12abc", std::nullopt},
                      DecimalCase{"", std::nullopt}));

}  // namespace
}  // namespace spellspin::contracts
