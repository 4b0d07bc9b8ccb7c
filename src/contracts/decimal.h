#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spellspin::contracts {

// Reads a whole text as a signed 32-bit decimal integer: an optional leading
// '-', then one or more digits 0-9, nothing else (no blanks, no '+', no
// trailing characters). Leading zeros are allowed ("007" is 7). Returns nothing
// when a character is out of place or the number lies outside the int32_t range.
// Every stored number text (jewel and trophy totals, points labels) goes
// through this one reader.
std::optional<int32_t> ParseDecimalInt32(std::string_view text);

}  // namespace spellspin::contracts
