/*
 * Decides what a reached level pays, from the mode flags and the level alone.
 */
#include "game/rules/rewards.h"

namespace spellspin::game {

namespace {

constexpr int32_t kHardJewels = 3;
constexpr int32_t kPracticeJewels = 1;
constexpr int32_t kEasyJewels = 2;

}  // namespace

int32_t JewelsPerLevel(const RewardMode& mode) {
    if (mode.hard) {
        return kHardJewels;
    }
    // Only easy games get this far, so a hard practice game pays 3 jewels, not 1.
    if (mode.practice) {
        return kPracticeJewels;
    }
    return kEasyJewels;
}

bool EarnsTrophy(const RewardMode& mode, int32_t level) {
    if (mode.practice || !mode.hard || !mode.daily) {
        return false;
    }
    return level != 1 || mode.practiceKeyPresent;
}

}  // namespace spellspin::game
