#pragma once

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// The object's rectangle on the canvas, wherever it sits in the tree: a rect
// is its centre relative to the parent's centre, and the root stands at the
// canvas's top-left corner.
Box CanvasBox(const UiObject& object);

// Appends the active objects of a tree, in tree order, to the list. Objects
// with nothing to draw or to tap (plain containers) are left out.
void AppendTree(UiObject& root, Layer layer, const TextMeasurer& measurer, DrawList& out);

}  // namespace spellspin::platform::draw
