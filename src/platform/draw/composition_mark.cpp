#include "platform/draw/composition_mark.h"

#include <algorithm>

namespace spellspin::platform::draw {

namespace {
// Half the caret's width, but never thinner than one window pixel.
constexpr float kThickness = 0.5f;
constexpr float kThinnest = 1.0f;
}  // namespace

Box CompositionUnderline(const Box& firstCaret, float from, float to) {
    const float thickness = std::max(kThinnest, firstCaret.width * kThickness);
    return {firstCaret.left + from, firstCaret.bottom() - thickness, std::max(0.0f, to - from), thickness};
}

}  // namespace spellspin::platform::draw
