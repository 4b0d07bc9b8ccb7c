/*
 * Sizes an input field's text and caret from the field's box. `LookOfField` comes first;
 * `ScrollToCaret` takes its result, together with the text width the painter measured.
 */
#include "platform/draw/field_look.h"

#include <algorithm>
#include <cmath>

namespace spellspin::platform::draw {

namespace {
// Parts of the field's height.
constexpr float kText = 0.45f;
constexpr float kPad = 0.2f;
constexpr float kCaretTop = 0.2f;
constexpr float kCaretHeight = 0.6f;
constexpr float kPlaceholderAlpha = 0.45f;
// Canvas pixels, but never thinner than 2 window pixels.
constexpr float kCaretWidth = 4.0f;
constexpr float kThinnestCaret = 2.0f;
}  // namespace

FieldLook LookOfField(const Box& field, float scale, bool placeholder, float textScale) {
    FieldLook look;
    look.textPixels = static_cast<int32_t>(std::lround(field.height * kText * textScale));
    look.textLeft = field.left + field.height * kPad;
    look.textInk = placeholder ? kInk.WithAlpha(kPlaceholderAlpha) : kInk;
    // At scale 0.4 the width would be 1.6, so it is held at 2.
    look.caret = {look.textLeft, field.top + field.height * kCaretTop, std::max(kThinnestCaret, scale * kCaretWidth),
                  field.height * kCaretHeight};
    return look;
}

float ScrollToCaret(const Box& field, const FieldLook& look, float toCaret) {
    // A field 400 wide and 100 high with a 4-pixel caret has 400 - 20 - 4 - 20 = 356 of room; a
    // caret 400 in moves the text 44 left.
    const float room = field.right() - field.height * kPad - look.caret.width - look.textLeft;
    return std::max(0.0f, toCaret - room);
}

}  // namespace spellspin::platform::draw
