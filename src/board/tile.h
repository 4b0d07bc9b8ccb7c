#pragma once

#include <cstddef>
#include <string>

namespace spellspin::board {

enum class TileKind { kOnset, kRime };

// Each row of the board, onsets and rimes alike, has this many slots.
inline constexpr std::size_t kSlotsPerRow = 12;

// What a slot shows: the tile's letters and its points label. The points are
// the number of the inventory the tile came from, as decimal text ("3").
struct Tile {
    std::string text;
    std::string value;

    friend bool operator==(const Tile&, const Tile&) = default;
};

}  // namespace spellspin::board
