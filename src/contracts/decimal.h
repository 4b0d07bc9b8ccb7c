#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace spellspin::contracts {

// Reads a whole text as a signed 32-bit decimal integer: an optional leading
// '-', then one or more digits 0-9, nothing else (no blanks, no '+', no
// trailing characters). Leading zeros are allowed ("007" is 7). Returns nothing
// when a character is out of place or the number lies outside the int32_t range.
// Every stored number text (jewel and trophy totals, points labels) goes
// through this one reader.
inline std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
    // from_chars takes exactly the accepted form: an optional '-' and decimal
    // digits, no white space, no '+'; it reports an out-of-range value itself.
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A count (a jewel or trophy total): the int32 reader with the sign refused,
// since no total is below 0, and "-0" is no total either.
inline std::optional<int32_t> ParseDecimalCount(std::string_view text) {
    if (text.starts_with('-')) {
        return std::nullopt;
    }
    return ParseDecimalInt32(text);
}

}  // namespace spellspin::contracts
