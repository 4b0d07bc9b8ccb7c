/*
 * Checks two calendar rules: the number that belongs to a day, and the day to ask for at a given
 * local time. Both run from tables of dates around month ends, year ends and leap days.
 */
#include "menu/rules/daily_day.h"

#include <gtest/gtest.h>

namespace spellspin::menu {
namespace {

struct NumberCase {
    contracts::CalendarDay day;
    // A leap year counts from 0, so its 366th day still gives 365, and March 1 gives 60 in 2023
    // and 2024 alike. 1900 is no leap year but 2000 is, hence 1 and 0 for their first days.
    int32_t number;
};

class LocalDailyNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LocalDailyNumberTest, IsTheDayOfTheYearOrOneLessInALeapYear) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(LocalDailyNumber(c.day), c.number) << c.day.year << "-" << c.day.month << "-" << c.day.day;
}

INSTANTIATE_TEST_SUITE_P(
    Days, LocalDailyNumberTest,
    ::testing::Values(NumberCase{{2023, 1, 1}, 1}, NumberCase{{2023, 3, 1}, 60}, NumberCase{{2023, 12, 31}, 365},
                      NumberCase{{2024, 1, 1}, 0}, NumberCase{{2024, 2, 29}, 59}, NumberCase{{2024, 3, 1}, 60},
                      NumberCase{{2024, 12, 31}, 365}, NumberCase{{2000, 1, 1}, 0}, NumberCase{{1900, 1, 1}, 1},
                      NumberCase{{2025, 4, 10}, 100}));

struct RequestCase {
    platform::LocalDateTime now;
    // Three minutes after 23:56:59 is 23:59:59, still the same day; after 23:57:00 it is midnight,
    // so the next day is asked for.
    contracts::CalendarDay asked;
};

class DailyRequestDayTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(DailyRequestDayTest, AsksForTheDayThreeMinutesAhead) {
    const RequestCase& c = GetParam();
    EXPECT_EQ(DailyRequestDay(c.now), c.asked) << platform::FormatLocalDateTime(c.now);
}

INSTANTIATE_TEST_SUITE_P(
    Times, DailyRequestDayTest,
    ::testing::Values(RequestCase{{{2024, 5, 6}, 12, 0, 0}, {2024, 5, 6}},
                      RequestCase{{{2024, 5, 6}, 23, 56, 59}, {2024, 5, 6}},
                      RequestCase{{{2024, 5, 6}, 23, 57, 0}, {2024, 5, 7}},
                      RequestCase{{{2024, 2, 28}, 23, 58, 0}, {2024, 2, 29}},
                      RequestCase{{{2023, 2, 28}, 23, 58, 0}, {2023, 3, 1}},
                      RequestCase{{{2024, 12, 31}, 23, 58, 0}, {2025, 1, 1}}));

}  // namespace
}  // namespace spellspin::menu
