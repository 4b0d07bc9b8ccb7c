/*
 * Pins down which query values the protocol's parsers accept, and what they return for them.
 * Totals and dates run from parameterised tables of texts and expected outcomes, while lengths,
 * keys, email addresses and tokens are checked directly. A refused text gives an empty optional,
 * just as an absent or invalid value does.
 */
#include "server/protocol/values.h"

#include <gtest/gtest.h>

#include <ostream>

namespace spellspin::server {
namespace {

QueryValue Present(std::string text) { return QueryValue{QueryValue::State::Present, std::move(text)}; }
const QueryValue kAbsent{};
const QueryValue kInvalid{QueryValue::State::Invalid, {}};

struct TotalCase {
    const char* text;
    std::optional<std::int32_t> total;
};

// GoogleTest finds this by argument-dependent lookup and prints the text in its messages;
// otherwise it would print the struct's raw bytes.
void PrintTo(const TotalCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TotalValues : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalValues, AcceptsOnlyDecimalsInRange) {
    EXPECT_EQ(Total(Present(GetParam().text)), GetParam().total) << GetParam().text;
}

// 2147483647 is the largest 32-bit signed value; one more must be refused, not wrapped round. The
// row of twenty nines overflows 64 bits too. Leading zeros are allowed, so "007" gives 7, but
// signs, blanks, fractions, exponents, hex and digits outside ASCII are not.
INSTANTIATE_TEST_SUITE_P(
    Totals, TotalValues,
    ::testing::Values(TotalCase{"0", 0}, TotalCase{"250", 250}, TotalCase{"007", 7},
                      TotalCase{"2147483647", 2147483647}, TotalCase{"2147483648", std::nullopt},
                      TotalCase{"99999999999999999999", std::nullopt}, TotalCase{"-1", std::nullopt},
                      TotalCase{"+1", std::nullopt}, TotalCase{"1.5", std::nullopt}, TotalCase{" 1", std::nullopt},
                      TotalCase{"1e3", std::nullopt}, TotalCase{"", std::nullopt},
                      TotalCase{"0x10", std::nullopt}, TotalCase{"١٢", std::nullopt}));

TEST(Values, MissingOrInvalidValuesGiveNothing) {
    EXPECT_FALSE(AccountKey(kAbsent));
    EXPECT_FALSE(AccountKey(kInvalid));
    EXPECT_FALSE(Total(kAbsent));
    EXPECT_FALSE(Total(kInvalid));
    EXPECT_FALSE(Date(kAbsent));
    EXPECT_FALSE(UserName(kInvalid));
    EXPECT_FALSE(EmailAddress(kAbsent));
    EXPECT_FALSE(Password(kInvalid));
}

TEST(Values, TextsAreBoundedAt256Bytes) {
    const std::string longest(256, 'k');
    const std::string tooLong(257, 'k');
    EXPECT_EQ(NewAccountKey(Present(longest)), longest);
    EXPECT_FALSE(NewAccountKey(Present(tooLong)));
    EXPECT_EQ(UserName(Present(longest)), longest);
    EXPECT_FALSE(UserName(Present(tooLong)));
    EXPECT_EQ(Password(Present(longest)), longest);
    EXPECT_FALSE(Password(Present(tooLong)));
    // 250 letters and the 6 bytes of "@b.cde" make exactly 256; the extra "a" below makes 257.
    const std::string address = std::string(250, 'a') + "@b.cde";
    EXPECT_TRUE(EmailAddress(Present(address)));
    EXPECT_FALSE(EmailAddress(Present("a" + address)));
}

// AccountKey takes far longer texts than NewAccountKey: a key of 257 bytes is refused as a new
// account's key but is well within the 4096 allowed here.
TEST(Values, AppleTokensAndTheKeysThatNameAccountsRunTo4KiB) {
    const std::string longest(4096, 't');
    const std::string tooLong(4097, 't');
    EXPECT_EQ(AppleToken(Present(longest)), longest);
    EXPECT_FALSE(AppleToken(Present(tooLong)));
    EXPECT_FALSE(AppleToken(Present("")));
    EXPECT_EQ(AccountKey(Present(longest)), longest);
    EXPECT_FALSE(AccountKey(Present(tooLong)));
}

TEST(Values, TheEmptyKeyIsAKeyButNoNewAccountKey) {
    EXPECT_EQ(AccountKey(Present("")), "");
    EXPECT_FALSE(NewAccountKey(Present("")));
    EXPECT_EQ(NewAccountKey(Present("fb-1")), "fb-1");
}

TEST(Values, PasswordsAreNotEmpty) {
    EXPECT_FALSE(Password(Present("")));
    // The characters &, =, space and + have a meaning in query strings, and must come through
    // unchanged here.
    EXPECT_EQ(Password(Present("a&b=c d+")), "a&b=c d+");
}

TEST(Values, EmailAddresses) {
    EXPECT_TRUE(EmailAddress(Present("ann@example.com")));
    EXPECT_TRUE(EmailAddress(Present("Ann.B+games@example.com")));
    // The refused forms include a missing at sign, nothing before or after it, two of them, a
    // space, angle brackets and a list of two addresses.
    for (const char* bad : {"", "ann", "@example.com", "ann@", "a@b@c", "ann @example.com", "<ann>@x.y",
                            "ann@x.y,bob@x.y"}) {
        EXPECT_FALSE(EmailAddress(Present(bad))) << bad;
    }
}

struct DateCase {
    const char* text;
    bool real;
};

void PrintTo(const DateCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class DateValues : public ::testing::TestWithParam<DateCase> {};

// Checks only whether a date comes back, not which day it holds.
TEST_P(DateValues, AcceptsOnlyRealDaysInTheExactForm) {
    EXPECT_EQ(Date(Present(GetParam().text)).has_value(), GetParam().real) << GetParam().text;
}

// Leap years follow the Gregorian rule: 2000 divides by 400 and has a 29 February, while 1900
// divides by 100 but not by 400 and has none. "+024-01-05" has the right length and its dashes in
// the right places, so only a check of each digit refuses it.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateValues,
    ::testing::Values(DateCase{"2024-02-29", true}, DateCase{"2023-02-29", false}, DateCase{"2000-02-29", true},
                      DateCase{"1900-02-29", false}, DateCase{"2024-12-31", true}, DateCase{"2024-04-31", false},
                      DateCase{"2024-13-01", false}, DateCase{"2024-00-10", false}, DateCase{"2024-01-00", false},
                      DateCase{"2024-1-05", false}, DateCase{"24-01-05", false}, DateCase{"2024/01/05", false},
                      DateCase{"2024-01-05 ", false}, DateCase{"2024-01-05x", false}, DateCase{"+024-01-05", false},
                      DateCase{"", false}, DateCase{"2024-01-0a", false}));

TEST(Values, LinkTokensAreSixtyFourLowerHexDigits) {
    EXPECT_TRUE(LinkToken(Present(std::string(64, 'a'))));
    EXPECT_FALSE(LinkToken(Present(std::string(63, 'a'))));
    EXPECT_FALSE(LinkToken(Present(std::string(64, 'A'))));
    // The length is right here, so the refusal must come from "g", the first letter past the hex
    // digits.
    EXPECT_FALSE(LinkToken(Present(std::string(63, 'a') + "g")));
}

// An at sign anywhere in the text is enough for refusal, even alone or at either end, which keeps
// these keys distinct from email addresses.
TEST(Values, FacebookIdsAndAppleTokensAreNeverAddresses) {
    for (const char* key : {"alice@example.com", "@", "fb@", "@1"}) {
        EXPECT_FALSE(NewAccountKey(Present(key))) << key;
        EXPECT_FALSE(AppleToken(Present(key))) << key;
    }
    EXPECT_EQ(AppleToken(Present("eyJ.a-b_c.d")), "eyJ.a-b_c.d");
}

}  // namespace
}  // namespace spellspin::server
