#pragma once

#include <cstdint>
#include <optional>

namespace spellspin::game {

inline constexpr int32_t kMaxLevel = 20;
inline constexpr int32_t kPointsPerLevel = 50;
// Seconds added to the clock when a level is reached.
inline constexpr int32_t kLevelUpSeconds = 30;

// The score that reaches `level` (1 to 20): 50 x level.
constexpr int32_t LevelThreshold(int32_t level) { return kPointsPerLevel * level; }

// The level check after a made word: the level after `curLevel` is reached
// when it is at most 20 and `score` (this word's points included, the title
// bonus not) is at least its threshold. Returns the new level, or nothing
// when the level stays. One word never climbs more than one level, and the
// level never falls.
std::optional<int32_t> LevelReached(int32_t curLevel, int32_t score);

}  // namespace spellspin::game
