/*
 * Does the calendar arithmetic for the daily challenge: one function numbers a day by its distance
 * from the year's end, the other moves the local clock ahead before taking its date.
 */
#include "menu/rules/daily_day.h"

#include <chrono>

namespace spellspin::menu {

namespace {

constexpr int64_t kAheadSeconds = 180;
constexpr int32_t kDaysOfCommonYear = 365;

std::chrono::sys_days DaysOf(int32_t year, unsigned month, unsigned day) {
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

}  // namespace

int32_t LocalDailyNumber(const contracts::CalendarDay& day) {
    const auto today = DaysOf(day.year, static_cast<unsigned>(day.month), static_cast<unsigned>(day.day));
    const auto lastDay = DaysOf(day.year, 12, 31);
    // Counts whole days: 30 December leaves 1, giving 364.
    const auto daysLeft = static_cast<int32_t>((lastDay - today).count());
    return kDaysOfCommonYear - daysLeft;
}

contracts::CalendarDay DailyRequestDay(const platform::LocalDateTime& now) {
    // At 23:58 the shifted time is 00:01, so the date is already tomorrow's.
    return platform::AddSeconds(now, kAheadSeconds).date;
}

}  // namespace spellspin::menu
