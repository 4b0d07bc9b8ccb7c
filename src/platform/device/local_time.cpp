/*
 * Checks, prints and shifts wall-clock readings. A shift goes through a single number: the reading
 * becomes seconds since 1970 as if it were UTC, the offset is added, and the sum is split back
 * into a day and a time. No time zone takes part, so a day has 86,400 seconds throughout.
 */
#include "platform/device/local_time.h"

#include <chrono>

namespace spellspin::platform {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

// Exactly two ASCII digits, so "7", "+7" and " 7" give nothing; the caller checks the range.
std::optional<int32_t> TwoDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') {
        return std::nullopt;
    }
    return (text[0] - '0') * 10 + (text[1] - '0');
}

std::string Padded(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view date, std::string_view time) {
    const auto day = contracts::ParseDailyDate(date);
    // The size is tested before the colons, so the indexing stays inside the text.
    if (!day || time.size() != 8 || time[2] != ':' || time[5] != ':') {
        return std::nullopt;
    }
    const auto hour = TwoDigits(time.substr(0, 2));
    const auto minute = TwoDigits(time.substr(3, 2));
    const auto second = TwoDigits(time.substr(6, 2));
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return LocalDateTime{*day, *hour, *minute, *second};
}

std::string FormatLocalDateTime(const LocalDateTime& when) {
    return contracts::FormatDailyDate(when.date) + " " + Padded(when.hour) + ":" + Padded(when.minute) + ":" +
           Padded(when.second);
}

// For example, 1970-01-02 01:00:00 gives 1 * 86400 + 3600 = 90000.
int64_t SecondsSinceEpochInUtc(const LocalDateTime& when) {
    using namespace std::chrono;
    const year_month_day start{year{when.date.year}, month{static_cast<unsigned>(when.date.month)},
                               day{static_cast<unsigned>(when.date.day)}};
    return sys_days{start}.time_since_epoch().count() * kSecondsPerDay + when.hour * 3600 + when.minute * 60 +
           when.second;
}

LocalDateTime AddSeconds(const LocalDateTime& when, int64_t seconds) {
    using namespace std::chrono;
    const int64_t total = SecondsSinceEpochInUtc(when) + seconds;
    // Division truncates towards zero, so a negative total is shifted first to round down. For -1
    // this gives day -1 and second 86399 of it, 23:59:59 on 1969-12-31.
    const int64_t days = total >= 0 ? total / kSecondsPerDay : (total - kSecondsPerDay + 1) / kSecondsPerDay;
    const int64_t inDay = total - days * kSecondsPerDay;
    const year_month_day reached{sys_days{std::chrono::days{days}}};
    return LocalDateTime{{static_cast<int32_t>(int{reached.year()}), static_cast<int32_t>(unsigned{reached.month()}),
                          static_cast<int32_t>(unsigned{reached.day()})},
                         static_cast<int32_t>(inDay / 3600), static_cast<int32_t>(inDay / 60 % 60),
                         static_cast<int32_t>(inDay % 60)};
}

}  // namespace spellspin::platform
