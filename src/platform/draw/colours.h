#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/components.h"

namespace spellspin::platform::draw {

// Dark text on the game's light paper: what players type and the engine's
// own dialogs.
inline constexpr Color kInk{0.1f, 0.1f, 0.15f, 1.0f};
// Under the canvas and round it in a window of another shape, under the art
// that bleeds: the window and the browser paint it alike, so the game looks
// the same in each and never shows a bar.
inline constexpr Color kPaper{244.0f / 255.0f, 241.0f / 255.0f, 234.0f / 255.0f, 1.0f};

// One colour channel as the 0–255 a painter takes.
inline uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace spellspin::platform::draw
