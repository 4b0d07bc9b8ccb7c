#pragma once

#include <cstdint>

#include "contracts/daily_date.h"
#include "platform/device/local_time.h"

namespace spellspin::menu {

// The local daily number of a day: 365 less the days left until
// 31 December. In a common year that is the day of the year; in a leap year
// one less (1 January is 0, 31 December is 365 in every year).
int32_t LocalDailyNumber(const contracts::CalendarDay& day);

// The day whose challenge the daily page asks for: three minutes ahead of
// the local time, so that just before midnight it is the next day's.
contracts::CalendarDay DailyRequestDay(const platform::LocalDateTime& now);

}  // namespace spellspin::menu
