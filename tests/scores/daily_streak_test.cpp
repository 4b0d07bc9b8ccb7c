/*
 * Checks the count of days in a row on which the daily game was played. WithDailyPlayed takes the
 * streak so far, the player's calendar day and the time in seconds, and returns the new streak;
 * StandingStreak tells what a streak is still worth at a given moment. Both weigh the day against
 * the time, since a time zone or a changed clock can make them disagree.
 */
#include "scores/statistics/daily_streak.h"

#include <gtest/gtest.h>

namespace spellspin::scores {
namespace {

using contracts::CalendarDay;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// 2028-02-27 12:00 UTC.
constexpr int64_t kNoon = 1835265600;

struct Play {
    CalendarDay day;
    int64_t at;
};

// Folds the plays in the order given, starting from an empty streak.
DailyStreak After(std::initializer_list<Play> plays) {
    DailyStreak streak;
    for (const Play& play : plays) {
        streak = WithDailyPlayed(streak, play.day, play.at);
    }
    return streak;
}

TEST(DailyStreakTest, DaysInARowRaiseItAcrossMonthEndsAndALeapDay) {
    const DailyStreak streak = After({{{2028, 2, 27}, kNoon},
                                      {{2028, 2, 28}, kNoon + kDay},
                                      {{2028, 2, 29}, kNoon + 2 * kDay},
                                      {{2028, 3, 1}, kNoon + 3 * kDay}});
    EXPECT_EQ(streak.current, 4);
    EXPECT_EQ(streak.best, 4);
    // These times don't belong to the dates; they are merely a day apart, which is enough for the
    // turn of the year to count.
    EXPECT_EQ(After({{{2026, 12, 31}, 0}, {{2027, 1, 1}, kDay}}).current, 2);
}

TEST(DailyStreakTest, TheSameDayTwiceCountsOnce) {
    const DailyStreak streak = After({{{2028, 2, 27}, kNoon}, {{2028, 2, 27}, kNoon + kHour}});
    EXPECT_EQ(streak.current, 1);
    // The second play doesn't move the time forward either: it stays that of the play that
    // counted.
    EXPECT_EQ(streak.lastTime, kNoon);
}

TEST(DailyStreakTest, AMissedDayEndsItAndTheBestStays) {
    const DailyStreak streak =
        After({{{2028, 2, 27}, kNoon}, {{2028, 2, 28}, kNoon + kDay}, {{2028, 3, 1}, kNoon + 3 * kDay}});
    EXPECT_EQ(streak.current, 1);
    EXPECT_EQ(streak.best, 2);
}

TEST(DailyStreakTest, AClockPutBackNeitherRaisesNorLosesIt) {
    const DailyStreak kept = After({{{2028, 2, 27}, kNoon}, {{2028, 2, 28}, kNoon + kDay}});
    // A day before the last one counted.
    EXPECT_EQ(WithDailyPlayed(kept, {2028, 2, 26}, kNoon - kDay), kept);
    // The next day by the calendar, but a moment before the last count.
    EXPECT_EQ(WithDailyPlayed(kept, {2028, 2, 29}, kNoon), kept);
}

TEST(DailyStreakTest, AMoveEastThatSkipsACalendarDayKeepsItButRaisesItByOne) {
    // Played at 23:00 on the 27th, then flown twelve hours east: 20 hours
    // later it is already the 29th there.
    const DailyStreak streak = After({{{2028, 2, 27}, kNoon}, {{2028, 2, 29}, kNoon + 20 * kHour}});
    EXPECT_EQ(streak.current, 2);
}

TEST(DailyStreakTest, AClockMovedFarForwardStartsItAgainAtOne) {
    const DailyStreak streak = After({{{2028, 2, 27}, kNoon}, {{2028, 3, 20}, kNoon + 22 * kDay}});
    EXPECT_EQ(streak.current, 1);
    EXPECT_EQ(streak.best, 1);
}

TEST(DailyStreakTest, TheStandingStreakIsZeroOnceADayIsMissed) {
    const DailyStreak streak = After({{{2028, 2, 27}, kNoon}, {{2028, 2, 28}, kNoon + kDay}});
    EXPECT_EQ(StandingStreak(streak, {2028, 2, 28}, kNoon + kDay + kHour), 2);
    // The day after the last play still shows 2, as it can yet be played. Two days after, the
    // streak is gone, while a clock put back before the last play leaves it standing.
    EXPECT_EQ(StandingStreak(streak, {2028, 2, 29}, kNoon + 2 * kDay), 2);
    EXPECT_EQ(StandingStreak(streak, {2028, 3, 1}, kNoon + 3 * kDay), 0);
    EXPECT_EQ(StandingStreak(streak, {2028, 2, 20}, kNoon - 8 * kDay), 2);
    EXPECT_EQ(StandingStreak({}, {2028, 2, 20}, kNoon), 0);
}

TEST(DailyStreakTest, DaysBetweenCountsTheCalendar) {
    EXPECT_EQ(DaysBetween({2028, 2, 28}, {2028, 3, 1}), 2);
    EXPECT_EQ(DaysBetween({2027, 2, 28}, {2027, 3, 1}), 1);
    EXPECT_EQ(DaysBetween({2027, 1, 1}, {2026, 12, 31}), -1);
}

}  // namespace
}  // namespace spellspin::scores
