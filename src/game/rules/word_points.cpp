/*
 * Adds two decimal labels into a word's points, giving nothing when either label or the sum is
 * unusable.
 */
#include "game/rules/word_points.h"

#include <limits>

#include "contracts/decimal.h"

namespace spellspin::game {

std::optional<int32_t> WordPoints(std::string_view onsetValue, std::string_view rimeValue) {
    const std::optional<int32_t> onset = contracts::ParseDecimalInt32(onsetValue);
    const std::optional<int32_t> rime = contracts::ParseDecimalInt32(rimeValue);
    if (!onset || !rime) {
        return std::nullopt;
    }
    // In 64 bits two int32 values cannot overflow, so the range test sees the true sum.
    const int64_t sum = static_cast<int64_t>(*onset) + *rime;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(sum);
}

}  // namespace spellspin::game
