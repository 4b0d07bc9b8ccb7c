#pragma once

#include <cstdint>
#include <optional>

#include "board/inventories.h"
#include "board/tile.h"
#include "platform/random/random.h"

namespace spellspin::board {

// The inventory (1-based list number) a replacement tile comes from at a given
// level and coin. Levels that draw without a coin ignore it. Returns nothing
// for levels below 0, which draw nothing.
//
//   level   onset                 rime
//   0       list 1                list 1
//   1       coin 1: 2, coin 0: 1  coin 1: 2, coin 0: 1
//   2       coin 1: 3, coin 0: 2  coin 1: 3, coin 0: 2
//   3+      coin 1: 4, coin 0: 3  as at level 2
std::optional<int32_t> ReplacementListNumber(TileKind kind, int32_t level, int32_t coin);

// True when the draw at this level tosses a coin before choosing the entry.
bool ReplacementDrawHasCoin(int32_t level);

// Draws the tile that replaces a used or expired tile at `level`. The random
// draws come in this order: the coin random.Range(0, 2), only where the level
// has one, then the entry index random.Range(0, size of the chosen list).
// Levels below 0 draw nothing and consume no random value. A chosen list that
// is empty (only possible with unchecked inventories) yields nothing after the
// coin, instead of reading past its end.
std::optional<Tile> DrawReplacementTile(const Inventories& inventories, TileKind kind,
                                        int32_t level, platform::Random& random);

}  // namespace spellspin::board
