#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spellspin::board {

// In the hard difficulty a tile's last seconds before its countdown gives
// it new letters run down on a ring over the tile, the ring help page 4
// explains.
inline constexpr int32_t kRingSeconds = 5;

// The ring's picture for a countdown of `expiration` ticks whose last tick
// was `sinceTick` seconds ago: from the whole ring with five seconds left to
// a tenth of it in the last half second. None outside the last five seconds,
// and none for a countdown a word has ended (0 or below), which never
// replaces the tile.
std::optional<std::string_view> RingSprite(int32_t expiration, double sinceTick);

}  // namespace spellspin::board
