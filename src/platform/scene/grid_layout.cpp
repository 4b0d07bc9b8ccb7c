/*
 * Places the active children of a grid object in a centred block of equal cells. GridCell works
 * out a cell from scratch; ForEachCell takes the first cell from it, steps along for the rest and
 * hands each to a visitor that either writes the child's rect or compares with it. Both visitors
 * get their cells from the same arithmetic, which is why GridLaidOut can compare floats exactly.
 */
#include "platform/scene/grid_layout.h"

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

Rect GridCell(const GridLayout& grid, int index, int count) {
    const int columns = grid.columns < 1 ? 1 : grid.columns;
    // A grid with fewer children than columns is centred on the columns it fills: 2 children in 3
    // columns, cells 100 wide and 10 apart, make a block of 210 with centres at x -55 and 55.
    const int usedColumns = count < columns ? count : columns;
    // Rounds up so that a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = static_cast<float>(usedColumns) * grid.cellWidth +
                             static_cast<float>(usedColumns - 1) * grid.spacingX;
    const float blockHeight = static_cast<float>(rows) * grid.cellHeight + static_cast<float>(rows - 1) * grid.spacingY;
    const int column = index % columns;
    const int row = index / columns;
    Rect cell;
    cell.width = grid.cellWidth;
    cell.height = grid.cellHeight;
    cell.x = -blockWidth / 2 + grid.cellWidth / 2 + static_cast<float>(column) * (grid.cellWidth + grid.spacingX);
    cell.y = -blockHeight / 2 + grid.cellHeight / 2 + static_cast<float>(row) * (grid.cellHeight + grid.spacingY);
    return cell;
}

namespace {

// Hands each active child of the grid and the cell it belongs in to `visit`.
template <typename Visit>
void ForEachCell(const UiObject& grid, Visit visit) {
    int count = 0;
    for (const auto& child : grid.children()) {
        count += child->activeSelf() ? 1 : 0;
    }
    if (count == 0) {
        return;
    }
    // Every cell is the first one moved along: the block is worked out once
    // a grid, not once a child, since grids are laid out every update.
    const GridLayout& layout = *grid.grid;
    const Rect first = GridCell(layout, 0, count);
    const int columns = layout.columns < 1 ? 1 : layout.columns;
    const float stepX = layout.cellWidth + layout.spacingX;
    const float stepY = layout.cellHeight + layout.spacingY;
    int index = 0;
    for (const auto& child : grid.children()) {
        if (!child->activeSelf()) {
            continue;
        }
        Rect cell = first;
        cell.x = first.x + static_cast<float>(index % columns) * stepX;
        cell.y = first.y + static_cast<float>(index / columns) * stepY;
        visit(*child, cell);
        // Only active children advance the index, so a hidden one leaves no gap between its
        // neighbours.
        ++index;
    }
}

}  // namespace

void ApplyGridLayout(UiObject& grid) {
    ForEachCell(grid, [](UiObject& child, const Rect& cell) {
        child.rect.x = cell.x;
        child.rect.y = cell.y;
        child.rect.width = cell.width;
        child.rect.height = cell.height;
    });
}

bool GridLaidOut(const UiObject& grid) {
    bool placed = true;
    ForEachCell(grid, [&placed](const UiObject& child, const Rect& cell) {
        placed = placed && child.rect.x == cell.x && child.rect.y == cell.y && child.rect.width == cell.width &&
                 child.rect.height == cell.height;
    });
    return placed;
}

void ApplyGridLayouts(UiObject& root) {
    // Cells depend on the grid's settings and its number of active children, not on its own rect,
    // so nested grids come out the same in whatever order they are visited.
    ForEachObject(root, [](UiObject& object) {
        if (object.grid) {
            ApplyGridLayout(object);
        }
    });
}

}  // namespace spellspin::platform
