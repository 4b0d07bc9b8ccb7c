/*
 * Converts between date text, calendar dates and day numbers, leaving the text rules to the shared
 * contracts code and the arithmetic to std::chrono.
 */
#include "server/daily/calendar.h"

#include <chrono>

#include "contracts/daily_date.h"

namespace spellspin::server {

namespace {

std::chrono::year_month_day Calendar(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year}, std::chrono::month{date.month},
                                       std::chrono::day{date.day}};
}

}  // namespace

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
    const auto day = contracts::ParseDailyDate(text);
    if (!day) {
        return std::nullopt;
    }
    return CivilDate{day->year, static_cast<unsigned>(day->month), static_cast<unsigned>(day->day)};
}

// 2000-01-01 gives 10957 and 1969-12-31 gives -1. The date should be a real one, as ParseIsoDate
// returns; nothing is checked here.
std::int64_t DaysSinceEpoch(const CivilDate& date) {
    return std::chrono::sys_days{Calendar(date)}.time_since_epoch().count();
}

}  // namespace spellspin::server
