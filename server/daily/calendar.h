#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spellspin::server {

struct CivilDate {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
};

// Exactly "yyyy-MM-dd" naming a day that exists in the Gregorian calendar.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

// 1970-01-01 is day 0; earlier days are negative.
std::int64_t DaysSinceEpoch(const CivilDate& date);

}  // namespace spellspin::server
