#pragma once

#include <array>
#include <cstdint>

#include "platform/draw/canvas.h"
#include "platform/draw/text_measurer.h"
#include "platform/scene/components.h"

namespace spellspin::platform {
class SettingsStore;
}

namespace spellspin::platform::draw {

// The player's larger text: every label drawn at one of these percents of
// the size its layout gives it.
inline constexpr std::array<int32_t, 3> kTextSizes{100, 125, 150};

// The percent kept in the store; an absent or damaged value (anything but
// one of kTextSizes) reads as 100.
int32_t StoredTextSize(const SettingsStore& store);

// The stored text size as a factor of a label's own size: 1, 1.25 or 1.5.
float StoredTextScale(const SettingsStore& store);

// The size a label of `size` starts from at that factor, in whole pixels.
float StartingTextSize(float size, float scale);

// The percent after `percent` in kTextSizes, the last one coming round to
// the first; an unknown one goes to the first.
int32_t NextTextSize(int32_t percent);

// How a label grows with the player's text size. It starts at its own size
// times `scale` and comes down, no lower than its own size, to the largest
// size at which its text fits its box by its wrap rule, measured as widely as
// any backend draws it: a wrapping label takes more lines first and shrinks
// only when those do not fit either. So larger text never spills out of a
// box, and a label that fits at its own size only grows. A text that does not
// fit even at its own size keeps that size, which the layout audit reports.
// A label that fits its text itself (a cut name, the words of a game) does
// so at its own size times the scale and is then capped here like any other.
float GrownTextSize(const TextMeasurer& measurer, const Label& label, float boxWidth, float boxHeight, float scale);

}  // namespace spellspin::platform::draw
