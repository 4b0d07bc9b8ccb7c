#pragma once

#include <cstdint>
#include <optional>

#include "contracts/daily_date.h"

namespace spellspin::scores {

// The run of days on which a daily challenge reached its game-over screen.
struct DailyStreak {
    int32_t current = 0;
    int32_t best = 0;
    // The last day counted, and when it was counted (seconds since 1970, of
    // the device's clock, whatever its time zone).
    std::optional<contracts::CalendarDay> lastDay;
    int64_t lastTime = 0;

    bool operator==(const DailyStreak&) const = default;
};

// The streak once a daily of `day` (the local day the daily page asked for)
// has ended at `now`.
// - The same day again counts once.
// - The next day raises the streak by one; a later day starts it at one,
//   unless less than two days have really passed, which only a move to a
//   time zone further east gives: then it goes on.
// - A day or a moment before the last one counted (a clock put back, a move
//   west) changes nothing, so the streak is neither raised nor lost.
DailyStreak WithDailyPlayed(DailyStreak streak, const contracts::CalendarDay& day, int64_t now);

// The current streak as it stands on `today`: 0 once a whole day has been
// missed, so the daily page never shows a streak that has already ended.
int32_t StandingStreak(const DailyStreak& streak, const contracts::CalendarDay& today, int64_t now);

// Whole days from `from` to `to` (negative when `to` comes first).
int64_t DaysBetween(const contracts::CalendarDay& from, const contracts::CalendarDay& to);

}  // namespace spellspin::scores
