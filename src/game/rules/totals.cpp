/*
 * Adds a game's winnings to a total kept as decimal text, turning unreadable text or a sum out of
 * range into a usable count plus a note.
 */
#include "game/rules/totals.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "contracts/decimal.h"

namespace spellspin::game {

TotalUpdate AddToStoredTotal(std::string_view key, std::string_view storedText, int32_t won) {
    TotalUpdate update;
    int32_t stored = 0;
    if (!storedText.empty()) {
        if (const std::optional<int32_t> parsed = contracts::ParseDecimalCount(storedText)) {
            stored = *parsed;
        } else {
            update.notes.push_back("stored total \"" + std::string(key) +
                                   "\" is not a whole number from 0 to 2147483647; counting it as 0");
        }
    }
    constexpr int64_t kMin = 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Widening before the addition keeps the sum exact: 2147483647 + 5 is 2147483652 here, then
    // held at 2147483647.
    const int64_t sum = static_cast<int64_t>(stored) + won;
    update.total = static_cast<int32_t>(std::clamp(sum, kMin, kMax));
    // The two differ only when the clamp changed the sum: 3 stored and -5 won make -2, held at 0.
    if (sum != update.total) {
        update.notes.push_back("total \"" + std::string(key) + "\" held at " +
                               std::to_string(update.total) + " instead of " +
                               std::to_string(sum));
    }
    update.text = std::to_string(update.total);
    return update;
}

}  // namespace spellspin::game
