#include "platform/scene/grid_layout.h"

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

Rect GridCell(const GridLayout& grid, int index, int count) {
    const int columns = grid.columns < 1 ? 1 : grid.columns;
    const int usedColumns = count < columns ? count : columns;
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

void ApplyGridLayouts(UiObject& root) {
    ForEachObject(root, [](UiObject& object) {
        if (!object.grid) {
            return;
        }
        int count = 0;
        for (const auto& child : object.children()) {
            count += child->activeSelf() ? 1 : 0;
        }
        int index = 0;
        for (const auto& child : object.children()) {
            if (!child->activeSelf()) {
                continue;
            }
            const Rect cell = GridCell(*object.grid, index++, count);
            child->rect.x = cell.x;
            child->rect.y = cell.y;
            child->rect.width = cell.width;
            child->rect.height = cell.height;
        }
    });
}

}  // namespace spellspin::platform
