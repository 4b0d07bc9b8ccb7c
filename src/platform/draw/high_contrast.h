#pragma once

#include <array>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// The settings page's high contrast, as every backend paints it.
//
// Text is drawn over art the engine never sees pixel by pixel (gradients,
// stars, a tile's rim), in six themes, and the browser and the window
// rasterise that art each their own way. No rule about a text's colour alone
// can promise 7:1 against it. A solid plate under each text can: the plate is
// white with black letters for a text the layout wrote dark, and black with
// white letters for one it wrote light, 21:1 either way, so a light-on-dark
// button stays light on dark. Plates and letters keep the text's own alpha,
// so fades still fade.
//
// Each button gets an outline of two bands, dark outside and light inside, so
// its edge shows on light art and dark art alike. It sits inside the button's
// box and is thinner than the focus ring, which stands outside it in yellow.

// Relative luminance in linear light, 0 (black) to 1 (white).
float Luminance(const Color& colour);
// The contrast ratio of two colours, 1 to 21: (lighter + 0.05) / (darker + 0.05).
float ContrastRatio(const Color& a, const Color& b);

// Gives every text of the list's screen and dialog layers a plate and its
// ink, and every button that shows something an outline.
void ApplyHighContrast(DrawList& list);

// The colour an item's text is painted in: high contrast's ink, or the
// label's own colour (the field's look for an input).
Color InkOf(const Item& item, const Color& own);

// The outline's bars in window pixels, outer band first: top, bottom, left,
// right of each band.
std::array<Fill, 8> OutlineOf(const DrawList& list, const Item& item);

}  // namespace spellspin::platform::draw
