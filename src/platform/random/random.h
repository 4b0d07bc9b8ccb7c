#pragma once

#include <cstdint>
#include <random>

namespace spellspin::platform {

// The game's one source of chance. The game itself never seeds it; tests and
// the script driver do, so a scenario replays the same board.
class Random {
public:
    Random();
    explicit Random(uint64_t seed);

    // A uniform integer in [min, max). Returns min when the range is empty,
    // so a bad caller gets a fixed value rather than undefined behaviour.
    int32_t Range(int32_t min, int32_t max);

    void Seed(uint64_t seed);

private:
    std::mt19937_64 engine_;
};

}  // namespace spellspin::platform
