#include "platform/scene/grid_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {
namespace {

struct Cell {
    float x;
    float y;
};

struct GridCase {
    std::string name;
    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
    int32_t columns;
    int count;
    std::vector<Cell> cells;
};

// Cells of 100 x 50 with 10 x 20 spacing: a step of 110 across and 70 down.
GridLayout Grid(int32_t columns) { return GridLayout{columns, 100.0f, 50.0f, 10.0f, 20.0f}; }

class GridCellTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridCellTest, RowsLeftToRightTopToBottomCentredOnTheGrid) {
    const GridCase& c = GetParam();
    ASSERT_EQ(c.cells.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
        const Rect cell = GridCell(Grid(c.columns), i, c.count);
        EXPECT_FLOAT_EQ(cell.x, c.cells[static_cast<std::size_t>(i)].x) << "cell " << i;
        EXPECT_FLOAT_EQ(cell.y, c.cells[static_cast<std::size_t>(i)].y) << "cell " << i;
        EXPECT_FLOAT_EQ(cell.width, 100.0f);
        EXPECT_FLOAT_EQ(cell.height, 50.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GridCellTest,
    ::testing::Values(
        // block 210 x 190
        GridCase{"TwoColumnsSixCells", 2, 6, {{-55, -70}, {55, -70}, {-55, 0}, {55, 0}, {-55, 70}, {55, 70}}},
        // block 320 x 120
        GridCase{"ThreeColumnsSixCells", 3, 6, {{-110, -35}, {0, -35}, {110, -35}, {-110, 35}, {0, 35}, {110, 35}}},
        // a short last row starts at the left edge of the block
        GridCase{"ThreeColumnsFiveCells", 3, 5, {{-110, -35}, {0, -35}, {110, -35}, {-110, 35}, {0, 35}}},
        GridCase{"TwoColumnsThreeCells", 2, 3, {{-55, -35}, {55, -35}, {-55, 35}}},
        // fewer cells than columns: the block is as wide as the cells used
        GridCase{"ThreeColumnsTwoCells", 3, 2, {{-55, 0}, {55, 0}}},
        GridCase{"OneCell", 2, 1, {{0, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(GridLayoutTest, TwelveTilesInTwoThenThreeColumns) {
    const GridLayout portrait{2, 200.0f, 100.0f, 0.0f, 0.0f};
    const GridLayout landscape{3, 200.0f, 100.0f, 0.0f, 0.0f};
    // the last tile: bottom right in both
    EXPECT_FLOAT_EQ(GridCell(portrait, 11, 12).x, 100.0f);
    EXPECT_FLOAT_EQ(GridCell(portrait, 11, 12).y, 250.0f);
    EXPECT_FLOAT_EQ(GridCell(landscape, 11, 12).x, 200.0f);
    EXPECT_FLOAT_EQ(GridCell(landscape, 11, 12).y, 150.0f);
    // the third tile starts the second row in two columns, ends the first in three
    EXPECT_FLOAT_EQ(GridCell(portrait, 2, 12).x, -100.0f);
    EXPECT_FLOAT_EQ(GridCell(portrait, 2, 12).y, -150.0f);
    EXPECT_FLOAT_EQ(GridCell(landscape, 2, 12).x, 200.0f);
    EXPECT_FLOAT_EQ(GridCell(landscape, 2, 12).y, -150.0f);
}

TEST(GridLayoutTest, ApplyPlacesShownChildrenAndSkipsHiddenOnes) {
    UiObject root("root");
    UiObject& holder = root.AddChild(std::make_unique<UiObject>("holder"));
    UiObject& grid = holder.AddChild(std::make_unique<UiObject>("grid"));
    grid.grid = Grid(2);
    std::vector<UiObject*> children;
    for (const char* name : {"a", "hidden", "b", "c"}) {
        children.push_back(&grid.AddChild(std::make_unique<UiObject>(name)));
    }
    children[1]->SetActive(false);
    children[1]->rect = Rect{7, 8, 0, 9, 10};

    ApplyGridLayouts(root);

    // three shown children in two columns: rows of 2 and 1, block 210 x 120
    EXPECT_FLOAT_EQ(children[0]->rect.x, -55.0f);
    EXPECT_FLOAT_EQ(children[0]->rect.y, -35.0f);
    EXPECT_FLOAT_EQ(children[2]->rect.x, 55.0f);
    EXPECT_FLOAT_EQ(children[2]->rect.y, -35.0f);
    EXPECT_FLOAT_EQ(children[3]->rect.x, -55.0f);
    EXPECT_FLOAT_EQ(children[3]->rect.y, 35.0f);
    EXPECT_FLOAT_EQ(children[3]->rect.width, 100.0f);
    EXPECT_FLOAT_EQ(children[3]->rect.height, 50.0f);
    EXPECT_FLOAT_EQ(children[1]->rect.x, 7.0f);
    EXPECT_FLOAT_EQ(children[1]->rect.width, 9.0f);

    grid.grid->columns = 3;
    ApplyGridLayouts(root);
    EXPECT_FLOAT_EQ(children[3]->rect.x, 110.0f);
    EXPECT_FLOAT_EQ(children[3]->rect.y, 0.0f);
}

}  // namespace
}  // namespace spellspin::platform
