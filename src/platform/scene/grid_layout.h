#pragma once

namespace spellspin::platform {

class UiObject;
struct GridLayout;
struct Rect;

// Where cell `index` of a grid falls, relative to the grid's centre: cells
// fill rows left to right, rows top to bottom, the block centred on the grid.
Rect GridCell(const GridLayout& grid, int index, int count);

// Places the active children of one object with a grid in their cells.
void ApplyGridLayout(UiObject& grid);
// Whether every active child of the grid already stands in its cell, so
// laying it out again would move nothing.
bool GridLaidOut(const UiObject& grid);
// Places the active children of every grid in the subtree in their cells.
void ApplyGridLayouts(UiObject& root);

}  // namespace spellspin::platform
