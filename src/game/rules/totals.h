#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::game {

// A stored total ("jewels" or "trophies") after adding what a game won.
struct TotalUpdate {
    int32_t total = 0;
    std::string text;                // the decimal text to store back
    std::vector<std::string> notes;  // one log line each; empty when all went plainly
};

// Adds `won` to the total stored under `key` as `storedText`. The stored text
// is read as a decimal int32. The empty text (an absent key) counts as 0. Any
// other text that is not a decimal int32 counts as 0 too, with a note, so the
// rewards just won are kept rather than dropped. A sum beyond the int32 range
// is held at its limit, with a note, and never wraps.
TotalUpdate AddToStoredTotal(std::string_view key, std::string_view storedText, int32_t won);

}  // namespace spellspin::game
