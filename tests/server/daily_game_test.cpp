/*
 * Tests the daily game string, which is derived from a secret key and a date, together with the
 * key derivation and calendar arithmetic it is used with. The string must have a fixed shape,
 * repeat for equal inputs, differ between days and change with the key.
 */
#include "server/daily/daily_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "server/daily/daily_secret.h"

namespace spellspin::server {
namespace {

// Fills the whole key with one byte, so that different arguments give different keys and equal
// ones the same key.
DailyGame::Key KeyOf(unsigned char fill) {
    DailyGame::Key key{};
    key.fill(fill);
    return key;
}

CivilDate Day(int year, unsigned month, unsigned day) { return CivilDate{year, month, day}; }

TEST(DailyGame, IsSixDecimalDigits) {
    const DailyGame daily(KeyOf(1));
    for (int year : {1970, 2024, 9999}) {
        const std::string text = daily.ForDate(Day(year, 3, 1));
        // The length holds for small numbers too, so leading zeros have to be kept.
        EXPECT_EQ(text.size(), 6u);
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    }
}

TEST(DailyGame, IsTheSameForTheSameDateAndKey) {
    // Two separate objects are compared, so nothing but key and date may influence the result.
    EXPECT_EQ(DailyGame(KeyOf(1)).ForDate(Day(2024, 2, 29)), DailyGame(KeyOf(1)).ForDate(Day(2024, 2, 29)));
}

std::string IsoText(int year, unsigned month, unsigned day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    return text;
}

// Twenty years hold 7305 days. Independent draws from a million strings would be expected to
// collide about 27 times among so many, so the mapping has to keep days apart by construction, not
// by luck.
TEST(DailyGame, NoTwoDaysOfTwentyYearsShareAString) {
    const DailyGame daily(KeyOf(7));
    std::set<std::string> seen;
    std::int64_t days = 0;
    for (int year = 2020; year < 2040; ++year) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day = 1; day <= 31; ++day) {
                const auto date = ParseIsoDate(IsoText(year, month, day));
                // Every month is tried up to day 31; the parser drops dates that do not exist,
                // such as 30 February.
                if (date) {
                    EXPECT_TRUE(seen.insert(daily.ForDate(*date)).second) << IsoText(year, month, day);
                    ++days;
                }
            }
        }
    }
    // Catches a parser that drops real days or accepts false ones, either of which would make the
    // uniqueness check cover the wrong set.
    EXPECT_EQ(days, DaysSinceEpoch(Day(2040, 1, 1)) - DaysSinceEpoch(Day(2020, 1, 1)));
}

TEST(DailyGame, DependsOnTheSecret) {
    int same = 0;
    for (unsigned day = 1; day <= 28; ++day) {
        same += DailyGame(KeyOf(1)).ForDate(Day(2025, 2, day)) == DailyGame(KeyOf(2)).ForDate(Day(2025, 2, day));
    }
    // One match in 28 days is tolerated, because two keys may agree on a day by chance.
    EXPECT_LT(same, 2);
}

TEST(DailySecret, SecretsFromAFileIgnoreTheTrailingNewlineAndMustBeLongEnough) {
    EXPECT_EQ(DailyKeyFromSecret("a secret of some length\n"), DailyKeyFromSecret("a secret of some length"));
    EXPECT_NE(DailyKeyFromSecret("a secret of some length"), DailyKeyFromSecret("another secret, as long"));
    EXPECT_THROW(DailyKeyFromSecret("too short\n"), std::runtime_error);
}

TEST(Calendar, CountsDaysFromNineteenSeventy) {
    EXPECT_EQ(DaysSinceEpoch(Day(1970, 1, 1)), 0);
    EXPECT_EQ(DaysSinceEpoch(Day(1970, 1, 2)), 1);
    EXPECT_EQ(DaysSinceEpoch(Day(1969, 12, 31)), -1);
    // The year 2000 is a leap year, being divisible by 400, so 29 February lies between these
    // dates.
    EXPECT_EQ(DaysSinceEpoch(Day(2000, 3, 1)) - DaysSinceEpoch(Day(2000, 2, 28)), 2);
    // 54 years of 365 days make 19710, and the 13 leap days from 1972 to 2020 bring it to 19723.
    EXPECT_EQ(DaysSinceEpoch(Day(2024, 1, 1)), 19723);
}

TEST(Calendar, ParsesTheFieldsOfARealDay) {
    const auto date = ParseIsoDate("2031-07-09");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->year, 2031);
    EXPECT_EQ(date->month, 7u);
    EXPECT_EQ(date->day, 9u);
}

}  // namespace
}  // namespace spellspin::server
