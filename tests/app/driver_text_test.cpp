/*
 * Checks the driver's text helpers and then the verbs that use them. Tables of cases pin down the
 * line of recorded sounds, the parsers for seconds and seeds, and the quoting of tokens; in the
 * parser tables nullopt means the text is refused. The last test sends whole script lines through
 * a ScriptDriver and looks for the same limits and the same shortened quotes in its errors.
 */
#include "app/script/driver_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/script/script_driver.h"

namespace spellspin::app {
namespace {

struct SoundsCase {
    std::vector<std::string> clips;
    std::size_t dropped;
    std::string printed;
};

class DescribeSoundsTest : public ::testing::TestWithParam<SoundsCase> {};

TEST_P(DescribeSoundsTest, SaysHowManyOlderClipsWereNotKept) {
    const SoundsCase& c = GetParam();
    EXPECT_EQ(DescribeSounds(platform::RecordedClips{c.clips, c.dropped}), c.printed);
}

// The note on dropped clips appears only when the count is above 0, and reads "clip" for 1 and
// "clips" for 4000. Repeated clips are listed each time, not merged.
INSTANTIATE_TEST_SUITE_P(
    Clips, DescribeSoundsTest,
    ::testing::Values(SoundsCase{{}, 0, ""}, SoundsCase{{"beepClip"}, 0, "beepClip"},
                      SoundsCase{{"beepClip", "levelUpNight"}, 0, "beepClip levelUpNight"},
                      SoundsCase{{"beepClip", "beepClip"}, 1, "(1 earlier clip not kept) beepClip beepClip"},
                      SoundsCase{{"wordMadeClassic"}, 4000, "(4000 earlier clips not kept) wordMadeClassic"}));

struct SecondsCase {
    std::string text;
    std::optional<double> seconds;
};

class ParseSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(ParseSecondsTest, TakesDecimalSecondsOnly) {
    // Compares the optionals themselves, so a refused text is not mistaken for 0 seconds: nullopt
    // equals only nullopt.
    EXPECT_EQ(ParseSeconds(GetParam().text), GetParam().seconds) << "\"" << GetParam().text << "\"";
}

// Digits on one side of the point are enough, but a point alone is not, and leading zeros stay
// decimal. Hexadecimal, exponents, signs, inf, nan and a leading blank are all forms strtod would
// take, so these cases hold the parser to a stricter rule.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSecondsTest,
    ::testing::Values(SecondsCase{"0", 0.0}, SecondsCase{"4", 4.0}, SecondsCase{"0.6", 0.6}, SecondsCase{".5", 0.5},
                      SecondsCase{"5.", 5.0}, SecondsCase{"007", 7.0}, SecondsCase{"0x10", std::nullopt},
                      SecondsCase{"0X1p4", std::nullopt}, SecondsCase{"1e3", std::nullopt},
                      SecondsCase{"-1", std::nullopt}, SecondsCase{"+1", std::nullopt},
                      SecondsCase{"inf", std::nullopt}, SecondsCase{"nan", std::nullopt},
                      SecondsCase{"", std::nullopt}, SecondsCase{".", std::nullopt},
                      SecondsCase{"1.2.3", std::nullopt}, SecondsCase{" 1", std::nullopt},
                      SecondsCase{"1 ", std::nullopt}));

struct SeedCase {
    std::string text;
    std::optional<uint64_t> seed;
};

class ParseSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(ParseSeedTest, TakesTheWholeUnsigned64BitRangeInDecimal) {
    EXPECT_EQ(ParseSeed(GetParam().text), GetParam().seed) << "\"" << GetParam().text << "\"";
}

// 18446744073709551615 is 2^64 - 1, the largest seed. One more must be refused, not wrapped round
// to 0, and -1 must not turn into the largest value.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSeedTest,
    ::testing::Values(SeedCase{"0", 0u}, SeedCase{"7", 7u}, SeedCase{"18446744073709551615", UINT64_MAX},
                      SeedCase{"18446744073709551616", std::nullopt}, SeedCase{"-1", std::nullopt},
                      SeedCase{"+1", std::nullopt}, SeedCase{"0x10", std::nullopt}, SeedCase{"1e3", std::nullopt},
                      SeedCase{"", std::nullopt}, SeedCase{" 5", std::nullopt}, SeedCase{"5 ", std::nullopt}));

struct QuoteCase {
    std::string token;
    std::string quoted;
};

class QuoteTokenTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteTokenTest, QuotesAtMostEightyCharacters) {
    EXPECT_EQ(QuoteToken(GetParam().token), GetParam().quoted);
}

// Repeats a whole string because std::string's own fill constructor repeats one char, which cannot
// hold a multi-byte letter.
std::string Repeat(const std::string& part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

// The limit counts neither the quotes nor the ellipsis: 80 letters stay whole, while 81 become 80
// and the ellipsis. In the last case "a" takes one place and leaves 79 for the three-byte letters,
// so 238 bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Tokens, QuoteTokenTest,
    ::testing::Values(QuoteCase{"", "\"\""}, QuoteCase{"bell", "\"bell\""},
                      QuoteCase{std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
                      QuoteCase{std::string(81, 'x'), "\"" + std::string(80, 'x') + "…\""},
                      QuoteCase{std::string(5000, 'x'), "\"" + std::string(80, 'x') + "…\""},
                      // Characters, not bytes: a two-byte letter is never cut in half.
                      QuoteCase{Repeat("é", 80), "\"" + Repeat("é", 80) + "\""},
                      QuoteCase{Repeat("é", 81), "\"" + Repeat("é", 80) + "…\""},
                      QuoteCase{"a" + Repeat("小", 100), "\"a" + Repeat("小", 79) + "…\""}));

// The verbs that run time refuse what is not a plain decimal count, up to the
// one bound they share, and an error line quotes a long token only in part.
TEST(DriverArgumentsTest, WaitAndFramesShareOneBoundAndRefuseHexadecimal) {
    ScriptDriver driver{DriverOptions{}};
    auto error = [&driver](const std::string& line) { return driver.Run(line).error.value_or("no error"); };
    using ::testing::HasSubstr;
    const std::string most = std::to_string(kMaxRunSeconds);
    // 60 frames make a second. The bound is widened to 64 bits before the multiplication, so the
    // product cannot overflow a 32-bit int.
    const std::string mostFrames = std::to_string(int64_t{kMaxRunSeconds} * 60);
    for (const char* line : {"wait 0x10", "wait 1e2", "wait -1", "wait inf"}) {
        EXPECT_THAT(error(line), HasSubstr("wait needs decimal seconds from 0 to " + most)) << line;
    }
    // One second past the bound, the smallest whole number that must be refused.
    EXPECT_THAT(error("wait " + std::to_string(kMaxRunSeconds + 1)), HasSubstr("from 0 to " + most));
    EXPECT_THAT(error("frames 0x10"), HasSubstr("\"0x10\" is not a 32-bit decimal integer"));
    // -1 is a valid integer, so it gets past the number check that stops 0x10 and fails on the
    // range instead, with a different message.
    EXPECT_THAT(error("frames -1"), HasSubstr("frames needs a count from 0 to " + mostFrames));
    EXPECT_THAT(error("frames " + std::to_string(int64_t{kMaxRunSeconds} * 60 + 1)), HasSubstr("from 0 to " + mostFrames));
    EXPECT_EQ(error("wait 0.5"), "no error");
    EXPECT_EQ(error("frames 3"), "no error");

    const std::string runaway(500, 'q');
    const std::string shown = "\"" + std::string(80, 'q') + "…\"";
    // Compares the whole message, so nothing of the 500 letters may follow the shortened quote.
    EXPECT_EQ(error(runaway), "unknown command " + shown);
    EXPECT_THAT(error("frames " + runaway), HasSubstr(shown + " is not"));
    // 80 letters in a row are allowed; a run of 81 would mean that the token got into the message
    // uncut.
    EXPECT_EQ(error("frames " + runaway).find(std::string(81, 'q')), std::string::npos);
}

}  // namespace
}  // namespace spellspin::app
