#include "game/rules/level.h"

namespace spellspin::game {

std::optional<int32_t> LevelReached(int32_t curLevel, int32_t score) {
    // Testing the bound before adding keeps k = curLevel + 1 from overflowing.
    if (curLevel >= kMaxLevel) {
        return std::nullopt;
    }
    const int32_t next = curLevel + 1;
    if (score >= LevelThreshold(next)) {
        return next;
    }
    return std::nullopt;
}

}  // namespace spellspin::game
