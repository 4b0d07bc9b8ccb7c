/*
 * Picks the ring picture by scaling the remaining seconds to the ten sprites and rounding up.
 */
#include "board/countdown_ring.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spellspin::board {

namespace {
// The ring in tenths, as tools/art/make_art.py draws it.
constexpr std::array<std::string_view, 10> kRingSprites{"tileRing1", "tileRing2", "tileRing3", "tileRing4",
                                                        "tileRing5", "tileRing6", "tileRing7", "tileRing8",
                                                        "tileRing9", "tileRing10"};
}  // namespace

std::optional<std::string_view> RingSprite(int32_t expiration, double sinceTick) {
    if (expiration < 1 || expiration > kRingSeconds) {
        return std::nullopt;
    }
    // The clamp keeps a late tick from taking off more than one second.
    const double left = static_cast<double>(expiration) - std::clamp(sinceTick, 0.0, 1.0);
    const auto steps = static_cast<double>(kRingSprites.size());
    // At 5 with 0.3 seconds gone, 4.7 scales to 9.4 and rounds up to tileRing10. At 1 with a full
    // second gone the result is 0, which the lower bound lifts to 1 so that the index stays valid.
    const auto step = static_cast<std::size_t>(std::clamp(std::ceil(left / kRingSeconds * steps), 1.0, steps));
    return kRingSprites[step - 1];
}

}  // namespace spellspin::board
