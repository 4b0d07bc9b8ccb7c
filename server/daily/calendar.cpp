#include "server/daily/calendar.h"

#include <chrono>

namespace spellspin::server {

namespace {

std::optional<unsigned> Digits(std::string_view text) {
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::chrono::year_month_day Calendar(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year}, std::chrono::month{date.month},
                                       std::chrono::day{date.day}};
}

}  // namespace

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CivilDate date{static_cast<int>(*year), *month, *day};
    if (!Calendar(date).ok()) {
        return std::nullopt;
    }
    return date;
}

std::int64_t DaysSinceEpoch(const CivilDate& date) {
    return std::chrono::sys_days{Calendar(date)}.time_since_epoch().count();
}

}  // namespace spellspin::server
