#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::contracts {

// A day of the Gregorian calendar, as the daily challenge is asked for.
struct CalendarDay {
    int32_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;

    bool operator==(const CalendarDay&) const = default;
};

inline bool IsRealDay(const CalendarDay& day) {
    if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{day.year},
                                           std::chrono::month{static_cast<unsigned>(day.month)},
                                           std::chrono::day{static_cast<unsigned>(day.day)}};
    return date.ok();
}

// The "date" of a daily-challenge request: "yyyy-MM-dd" with four, two and
// two digits, for years 0 to 9999.
inline std::string FormatDailyDate(const CalendarDay& day) {
    auto digits = [](int32_t value, std::size_t width) {
        std::string text = std::to_string(value);
        return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
    };
    return digits(day.year, 4) + "-" + digits(day.month, 2) + "-" + digits(day.day, 2);
}

// Exactly "yyyy-MM-dd" naming a day that exists; nothing otherwise.
inline std::optional<CalendarDay> ParseDailyDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto number = [text](std::size_t from, std::size_t count) -> std::optional<int32_t> {
        int32_t value = 0;
        for (const char c : text.substr(from, count)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CalendarDay parsed{*year, *month, *day};
    if (!IsRealDay(parsed)) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace spellspin::contracts
