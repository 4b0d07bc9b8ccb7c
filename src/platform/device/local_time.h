#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/daily_date.h"

namespace spellspin::platform {

// A wall-clock reading in the player's time zone.
struct LocalDateTime {
    contracts::CalendarDay date;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// "YYYY-MM-DD" and "HH:MM:SS" of a real day and time; nothing otherwise.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view date, std::string_view time);
// "YYYY-MM-DD HH:MM:SS".
std::string FormatLocalDateTime(const LocalDateTime& when);
// The reading `seconds` later (or earlier, when negative), across days,
// months and years as the calendar has them.
LocalDateTime AddSeconds(const LocalDateTime& when, int64_t seconds);
// The seconds since 1970 of a reading taken in UTC.
int64_t SecondsSinceEpochInUtc(const LocalDateTime& when);

}  // namespace spellspin::platform
