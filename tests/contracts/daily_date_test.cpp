/*
 * Checks the text form of a calendar day in both directions: formatting pads with zeros to a fixed
 * width, and parsing yields a day only for that exact form and a date that exists.
 */
#include <gtest/gtest.h>

#include <optional>

#include "contracts/daily_date.h"

namespace spellspin::contracts {
namespace {

TEST(DailyDate, IsFourTwoAndTwoDigits) {
    EXPECT_EQ(FormatDailyDate({2024, 3, 5}), "2024-03-05");
    EXPECT_EQ(FormatDailyDate({987, 12, 31}), "0987-12-31");
}

struct ParseCase {
    const char* text;
    std::optional<CalendarDay> day;
};

TEST(DailyDate, ReadsOnlyExactDaysThatExist) {
    // 2024 is a leap year and 2023 is not, so 29 February passes only in the first. A missing
    // zero, a trailing space, another separator or a sign also leaves no day.
    const ParseCase cases[] = {{"2024-02-29", CalendarDay{2024, 2, 29}},
                               {"0001-01-01", CalendarDay{1, 1, 1}},
                               {"2023-02-29", std::nullopt},
                               {"2024-13-01", std::nullopt},
                               {"2024-00-10", std::nullopt},
                               {"2024-1-05", std::nullopt},
                               {"2024-01-05 ", std::nullopt},
                               {"2024/01/05", std::nullopt},
                               {"+024-01-05", std::nullopt},
                               {"", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDailyDate(c.text), c.day) << c.text;
    }
}

TEST(DailyDate, FormatAndParseAgree) {
    const CalendarDay day{1999, 12, 31};
    EXPECT_EQ(ParseDailyDate(FormatDailyDate(day)), day);
}

}  // namespace
}  // namespace spellspin::contracts
