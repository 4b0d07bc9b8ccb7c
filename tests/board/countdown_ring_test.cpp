#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/countdown_ring.h"

namespace spellspin::board {
namespace {

struct RingCase {
    int32_t expiration;
    double sinceTick;
    std::optional<std::string> sprite;
};

// Five seconds before the countdown's end the whole ring shows; it loses a
// tenth every half second, and its last tenth stays to the end.
TEST(CountdownRing, RunsDownOverTheLastFiveSeconds) {
    for (const RingCase& c : {RingCase{6, 0.0, std::nullopt}, RingCase{6, 0.99, std::nullopt},
                              RingCase{5, 0.0, "tileRing10"}, RingCase{5, 0.5, "tileRing9"},
                              RingCase{5, 0.51, "tileRing9"}, RingCase{3, 0.25, "tileRing6"},
                              RingCase{1, 0.5, "tileRing1"}, RingCase{1, 0.95, "tileRing1"},
                              RingCase{1, 1.0, "tileRing1"}, RingCase{1, 7.0, "tileRing1"},
                              RingCase{0, 0.0, std::nullopt}, RingCase{-4, 0.0, std::nullopt},
                              RingCase{60, 0.0, std::nullopt}}) {
        const auto sprite = RingSprite(c.expiration, c.sinceTick);
        EXPECT_EQ(sprite ? std::optional<std::string>(*sprite) : std::nullopt, c.sprite)
            << c.expiration << " ticks, " << c.sinceTick << " s after the last";
    }
}

}  // namespace
}  // namespace spellspin::board
