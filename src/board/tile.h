#pragma once

#include <string>

namespace spellspin::board {

enum class TileKind { kOnset, kRime };

// What a slot shows: the tile's letters and its points label. The points are
// the number of the inventory the tile came from, as decimal text ("3").
struct Tile {
    std::string text;
    std::string value;

    friend bool operator==(const Tile&, const Tile&) = default;
};

}  // namespace spellspin::board
