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

// Adds `won` to the total stored under `key` as `storedText`. A total is a
// count: decimal digits alone, from 0 to the int32 limit. The empty text (an
// absent key) counts as 0. Any other text that is not a total, a signed one
// such as "-5" included, counts as 0 too, with a note, so the rewards just won
// are kept rather than dropped. A sum beyond 0 to the int32 limit is held at
// that limit, with a note, and never wraps.
TotalUpdate AddToStoredTotal(std::string_view key, std::string_view storedText, int32_t won);

}  // namespace spellspin::game
