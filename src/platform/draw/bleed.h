#pragma once

#include <vector>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// Where an item may paint, in canvas pixels: the canvas, or the whole window
// for art that bleeds, within its masking ancestor's box; for a material,
// within its own (bled) box too.
Box VisibleArea(const DrawList& list, const Item& item);

// One piece of a picture drawn into a bled box: a part of the picture (in
// its texture's pixels) stretched over `target` (window pixels).
struct EdgePiece {
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    Box target;
};

// The picture, `width` x `height` texture pixels, whole in `box`, and its
// outermost columns and rows (its corners for the corners) drawn out over
// what `bled` adds round `box`. Both boxes in window pixels.
std::vector<EdgePiece> EdgePieces(const Box& box, const Box& bled, int width, int height);

// A material laid as tiles: each the picture at its own size on the canvas's
// scale, the first at the item's corner moved back by its texture offset (a
// fraction of a tile), then repeated over the item's box, bled or not.
struct Tiling {
    int tileWidth = 1;  // window pixels
    int tileHeight = 1;
    std::vector<Box> tiles;  // window pixels, each tileWidth x tileHeight
};
Tiling TilingOf(const DrawList& list, const Item& item, float naturalWidth, float naturalHeight);

}  // namespace spellspin::platform::draw
