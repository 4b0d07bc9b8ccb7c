/*
 * Counts a run of daily games from the calendar day last counted and the moment it was counted.
 * WithDailyPlayed works on its own copy of the streak and returns it, while StandingStreak judges
 * the same two values for display. Both go through DaysBetween and Continues, so they agree on
 * when a run ends.
 */
#include "scores/statistics/daily_streak.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace spellspin::scores {

namespace {

constexpr int64_t kDaySeconds = 24 * 60 * 60;

// sys_days is a plain day count, so a subtraction holds across month ends and leap days: 28
// February to 1 March 2024 is 2.
std::chrono::sys_days DayOf(const contracts::CalendarDay& day) {
    return std::chrono::year_month_day{std::chrono::year{day.year}, std::chrono::month{static_cast<unsigned>(day.month)},
                                       std::chrono::day{static_cast<unsigned>(day.day)}};
}

// Whether a day `days` after the last one, `seconds` later, keeps the run.
bool Continues(int64_t days, int64_t seconds) { return days == 1 || seconds < 2 * kDaySeconds; }

}  // namespace

int64_t DaysBetween(const contracts::CalendarDay& from, const contracts::CalendarDay& to) {
    return (DayOf(to) - DayOf(from)).count();
}

DailyStreak WithDailyPlayed(DailyStreak streak, const contracts::CalendarDay& day, int64_t now) {
    if (!contracts::IsRealDay(day)) {
        return streak;
    }
    if (streak.lastDay && contracts::IsRealDay(*streak.lastDay)) {
        const int64_t days = DaysBetween(*streak.lastDay, day);
        const int64_t seconds = now - streak.lastTime;
        if (days <= 0 || seconds < 0) {
            return streak;
        }
        // Two calendar days apart with 47 hours between gives 169200 seconds, under 172800, so a
        // run of 4 becomes 5; at 48 hours it restarts at 1.
        const bool goesOn = Continues(days, seconds) && streak.current > 0;
        streak.current = goesOn ? (streak.current == std::numeric_limits<int32_t>::max() ? streak.current
                                                                                            : streak.current + 1)
                                : 1;
    } else {
        streak.current = 1;
    }
    streak.best = std::max(streak.best, streak.current);
    streak.lastDay = day;
    streak.lastTime = now;
    return streak;
}

int32_t StandingStreak(const DailyStreak& streak, const contracts::CalendarDay& today, int64_t now) {
    if (!streak.lastDay || !contracts::IsRealDay(*streak.lastDay) || !contracts::IsRealDay(today)) {
        return 0;
    }
    const int64_t days = DaysBetween(*streak.lastDay, today);
    const int64_t seconds = now - streak.lastTime;
    if (days <= 0 || seconds < 0) {
        // Still the counted day, or a clock behind it: the run shows as it was left.
        return streak.current;
    }
    return Continues(days, seconds) ? streak.current : 0;
}

}  // namespace spellspin::scores
