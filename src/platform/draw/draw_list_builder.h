#pragma once

#include <cstdint>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// The object's rectangle on the canvas, wherever it sits in the tree: a rect
// is its centre relative to the parent's centre, and the root stands at the
// canvas's top-left corner.
Box CanvasBox(const UiObject& object);

// How much of each item a list holds: all a painter needs, or only what a
// hit test reads (every item and its boxes, without the labels' lines, which
// are most of what a list costs and which no tap looks at).
enum class Detail : uint8_t { Painted, Boxes };

// Appends the active objects of a tree, in tree order, to the list. Objects
// with nothing to draw or to tap (plain containers) are left out.
void AppendTree(UiObject& root, Layer layer, const TextMeasurer& measurer, DrawList& out,
                Detail detail = Detail::Painted);

}  // namespace spellspin::platform::draw
