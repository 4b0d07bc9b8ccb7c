/*
 * Checks that local dates and times are read strictly from text, and that adding seconds carries
 * through the calendar before the result is printed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/device/local_time.h"

namespace spellspin::platform {
namespace {

struct AddCase {
    const char* date;
    const char* time;
    int64_t seconds;
    const char* reached;
};

TEST(LocalTime, SecondsCarryAcrossDaysMonthsAndYears) {
    // 2024 has a 29 February and 2023 has none. A negative count borrows from the year before, and
    // 30 days of 86,400 seconds leave 08:30 at 08:30.
    const AddCase cases[] = {{"2024-02-28", "23:59:59", 2, "2024-02-29 00:00:01"},
                             {"2023-02-28", "23:59:59", 1, "2023-03-01 00:00:00"},
                             {"2024-12-31", "23:00:00", 3600, "2025-01-01 00:00:00"},
                             {"2025-01-01", "00:00:00", -1, "2024-12-31 23:59:59"},
                             {"2025-03-10", "08:30:00", 86'400 * 30, "2025-04-09 08:30:00"}};
    for (const auto& c : cases) {
        const auto start = ParseLocalDateTime(c.date, c.time);
        ASSERT_TRUE(start.has_value()) << c.date;
        EXPECT_EQ(FormatLocalDateTime(AddSeconds(*start, c.seconds)), c.reached) << c.date << " " << c.time;
    }
}

TEST(LocalTime, OnlyRealDaysAndTimesAreRead) {
    EXPECT_TRUE(ParseLocalDateTime("2024-02-29", "23:59:59").has_value());
    // The first three are one past the last hour, minute and second; the rest have a missing
    // digit, wrong separators, a trailing space or letters.
    const char* badTimes[] = {"24:00:00", "12:60:00", "12:00:60", "1:00:00", "12-00-00", "12:00:00 ", "ab:00:00"};
    for (const char* time : badTimes) {
        EXPECT_FALSE(ParseLocalDateTime("2024-01-01", time).has_value()) << time;
    }
    EXPECT_FALSE(ParseLocalDateTime("2023-02-29", "00:00:00").has_value());
}

}  // namespace
}  // namespace spellspin::platform
