#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spellspin::game {

// Points a failed word costs outside practice games.
inline constexpr int32_t kFailedWordPenalty = 2;

// The points of a made word: the onset's points label plus the rime's, each
// read as a decimal int32. Nothing when a label is not a decimal integer or
// the sum leaves the int32 range.
std::optional<int32_t> WordPoints(std::string_view onsetValue, std::string_view rimeValue);

}  // namespace spellspin::game
