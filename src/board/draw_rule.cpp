/*
 * Draws a replacement tile, with level and coin choosing the list and that list's number becoming
 * the tile's points.
 */
#include "board/draw_rule.h"

#include <string>

namespace spellspin::board {

namespace {

// Onsets climb to list 4 from level 3 on; rimes stop at list 3.
constexpr int32_t kOnsetTopLevel = 3;
constexpr int32_t kRimeTopLevel = 2;

}  // namespace

bool ReplacementDrawHasCoin(int32_t level) { return level >= 1; }

std::optional<int32_t> ReplacementListNumber(TileKind kind, int32_t level, int32_t coin) {
    if (level < 0) {
        return std::nullopt;
    }
    if (!ReplacementDrawHasCoin(level)) {
        return 1;
    }
    const int32_t top = kind == TileKind::kOnset ? kOnsetTopLevel : kRimeTopLevel;
    // An onset at level 5 counts as level 3, so coin 1 gives list 4 and coin 0 gives list 3.
    const int32_t effective = level < top ? level : top;
    return coin == 1 ? effective + 1 : effective;
}

std::optional<Tile> DrawReplacementTile(const Inventories& inventories, TileKind kind,
                                        int32_t level, platform::Random& random) {
    if (level < 0) {
        return std::nullopt;
    }
    // Tossing at level 0 as well would use up a random value and shift the draws that follow.
    const int32_t coin = ReplacementDrawHasCoin(level) ? random.Range(0, 2) : 0;
    const std::optional<int32_t> list = ReplacementListNumber(kind, level, coin);
    const auto& lists = kind == TileKind::kOnset ? inventories.onsets : inventories.rimes;
    // The list number has a value here because negative levels returned above; it is 1-based,
    // hence the subtraction.
    const Inventory& inventory = lists.at(static_cast<std::size_t>(*list - 1));
    if (inventory.empty()) {
        return std::nullopt;
    }
    const int32_t index = random.Range(0, static_cast<int32_t>(inventory.size()));
    return Tile{inventory[static_cast<std::size_t>(index)], std::to_string(*list)};
}

}  // namespace spellspin::board
