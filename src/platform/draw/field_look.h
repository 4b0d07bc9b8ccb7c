#pragma once

#include <cstdint>

#include "platform/draw/canvas.h"
#include "platform/draw/colours.h"

namespace spellspin::platform::draw {

// An input field as the desktop window and the browser both draw it, in
// window pixels: the text's size and left edge follow the field's height, so
// a field reads the same at any scale.
struct FieldLook {
    int32_t textPixels = 0;
    float textLeft = 0.0f;
    Color textInk = kInk;  // faded while the field shows its placeholder
    // The caret before the first character; a painter moves it right by the
    // width of the text before the caret, as its own fonts measure it.
    Box caret;
};

// `textScale` is the player's text size: the text grows with it as a part of
// the field's height (at 1.5 its line is still inside the field, which
// scrolls a long text).
FieldLook LookOfField(const Box& field, float scale, bool placeholder, float textScale = 1.0f);

// How far a field's text moves left so that the caret, `toCaret` pixels of
// text in, stays inside the field: 0 while the text fits, so a short name
// stays where it starts; a long one shows its end, where typing goes on.
float ScrollToCaret(const Box& field, const FieldLook& look, float toCaret);

}  // namespace spellspin::platform::draw
