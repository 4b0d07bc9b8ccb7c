/*
 * Draws uniform integers from one Mersenne Twister engine, seeded from the system's random device
 * or by the caller.
 */
#include "platform/random/random.h"

namespace spellspin::platform {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(uint64_t seed) : engine_(seed) {}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int32_t>(dist(engine_));
}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

}  // namespace spellspin::platform
