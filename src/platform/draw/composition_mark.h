#pragma once

#include "platform/draw/canvas.h"

namespace spellspin::platform::draw {

// The line under what an input method is composing in a field, so the
// player sees which letters are not typed yet. `firstCaret` is the caret's
// box before the field's first character; `from` and `to` are how far along
// the shown text, in window pixels, the composition starts and ends, as the
// renderer's own fonts measure it. The line runs along the caret's foot.
Box CompositionUnderline(const Box& firstCaret, float from, float to);

}  // namespace spellspin::platform::draw
