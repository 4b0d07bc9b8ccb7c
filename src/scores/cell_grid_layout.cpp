/*
 * Turns the children of a layout group into plain grid cells, runs the grid arithmetic on them and
 * writes the sizes and places back. The constructor binds named fields directly to members of
 * grid_, so a value set through a field is what the next pass uses. Children and cells are matched
 * by index alone, so their order and number must stay the same through a pass.
 */
#include "scores/cell_grid_layout.h"

#include "platform/screens/screen.h"

namespace spellspin::scores {

CellGridLayout::CellGridLayout(platform::UiObject& object, platform::Screen& screen)
    : LayoutGroup(object, screen) {
    auto& f = fields();
    f.Add("allowOutOfBounds", &grid_.allowOutOfBounds);
    f.Add("gridPriority", &grid_.gridPriority);
    f.Add("rows", &grid_.rows);
    f.Add("columns", &grid_.columns);
    f.Add("customCellSize", &grid_.customCellSize);
    f.Add("horizontalSizePreference", &grid_.horizontalSizePreference);
    f.Add("verticalSizePreference", &grid_.verticalSizePreference);
    f.Add("rootSpacingFromHighestCellInRow", &grid_.rootSpacingFromHighestCellInRow);
    f.Add("rootSpacingFromWidestCellInColumn", &grid_.rootSpacingFromWidestCellInColumn);
    f.Add("cellSizeX", &grid_.cellSize.x);
    f.Add("cellSizeY", &grid_.cellSize.y);
    f.Add("spacingX", &grid_.spacing.x);
    f.Add("spacingY", &grid_.spacing.y);
    f.Add("magnetizeCells", &grid_.magnetizeCells);
    f.Add("fitX", &grid_.fitX);
    f.Add("fitY", &grid_.fitY);
    f.Add("fitCellX", &grid_.fitCell.x);
    f.Add("fitCellY", &grid_.fitCell.y);
}

void CellGridLayout::CalculateLayoutInputHorizontal() {
    const std::vector<platform::UiObject*> children = LayoutChildren();
    std::vector<GridCell> cells;
    cells.reserve(children.size());
    for (const platform::UiObject* child : children) {
        // The place starts empty, and Layout may fill it in. A cell still without one afterwards
        // passes on its size, but its child is not moved.
        cells.push_back({platform::HintsOf(*child), child->rect.width, child->rect.height, std::nullopt});
    }
    const platform::Padding& margins = padding();
    const GridArea area{object().rect.width, object().rect.height, margins.left, margins.right,
                        margins.top,         margins.bottom,       childAlignment()};
    std::vector<GridMessage> messages = grid_.Layout(area, cells);
    for (std::size_t i = 0; i < children.size(); ++i) {
        platform::UiObject& child = *children[i];
        child.rect.width = cells[i].width;
        child.rect.height = cells[i].height;
        if (cells[i].place) {
            PlaceChild(child, cells[i].place->left, cells[i].place->top);
        }
    }
    // A pass without messages also replaces the record, so a fault that goes away and comes back
    // is logged again.
    if (messages != lastMessages_) {
        for (const GridMessage& message : messages) {
            log().Write(message.level, message.text);
        }
        lastMessages_ = std::move(messages);
    }
}

}  // namespace spellspin::scores
