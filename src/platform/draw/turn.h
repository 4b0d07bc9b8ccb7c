#pragma once

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// A tile turning about its vertical axis shows narrower about its middle;
// its children turn with it. Every renderer draws an item's width scaled by
// `factor` about `pivotX`.
struct Squeeze {
    float factor = 1.0f;
    float pivotX = 0.0f;  // in window pixels
};

// The turn of an item: the sum of its own and its ancestors' turns, about
// the middle of the nearest one that turns.
Squeeze SqueezeOf(const DrawList& list, const Item& item);

}  // namespace spellspin::platform::draw
