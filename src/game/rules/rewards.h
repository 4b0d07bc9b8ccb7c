#pragma once

#include <cstdint>

namespace spellspin::game {

// The kind of game, as the settings store describes it when a level is reached.
struct RewardMode {
    bool hard = false;                // "proMode" is 1
    bool practice = false;            // "practice" is 1
    bool daily = false;               // "daily_game_mode" is 1
    bool practiceKeyPresent = false;  // the store holds the key "practice" at all
};

// Jewels paid for each level reached, tested in this order: hard 3, easy
// practice 1, any other easy game 2.
int32_t JewelsPerLevel(const RewardMode& mode);

// Whether reaching `level` pays a trophy: only in a hard daily challenge that
// is not a practice game; for level 1 the key "practice" must also be present.
bool EarnsTrophy(const RewardMode& mode, int32_t level);

}  // namespace spellspin::game
