/*
 * Checks how CellGrid sizes and places children, mostly through a table of worked examples. Each
 * case sets up a fresh grid, builds cells from layout hints and runs Layout, which writes sizes
 * and places into the cells and returns its messages. Layout also writes to the grid itself: the
 * row and column counts, the fitted cell size, the line maps and some of the settings. So the
 * tests read the grid after the pass as well as the cells.
 */
#include "scores/cell_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace spellspin::scores {
namespace {

using Place = GridCell::Place;
using platform::LayoutHints;
using platform::LogLevel;

// One worked example: the setup, area and hints go in, and the rest is what must come out. A place
// of nullopt means that the pass leaves that child unplaced, and rows and columns are the grid's
// own counts after the pass.
struct GridCase {
    std::string name;
    std::function<void(CellGrid&)> setup;
    GridArea area;
    std::vector<std::optional<LayoutHints>> hints;  // one per child
    std::vector<std::optional<Place>> places;
    std::vector<GridMessage> messages;
    int32_t rows;
    int32_t columns;
};

// Children start 1 x 1 at no place, so a pass that sizes or places nothing shows.
std::vector<GridCell> Children(const std::vector<std::optional<LayoutHints>>& hints) {
    std::vector<GridCell> cells;
    for (const auto& h : hints) {
        cells.push_back({h, 1.0f, 1.0f, std::nullopt});
    }
    return cells;
}

// Gives n children without hints, for cases where only their number matters.
std::vector<std::optional<LayoutHints>> Plain(std::size_t n) { return std::vector<std::optional<LayoutHints>>(n); }

// A grid of 100 x 100 cells without spacing in a 1000 x 1000 area, upper left.
void Unit(CellGrid& g) {
    g.cellSize = {100, 100};
    g.spacing = {0, 0};
}

// Puts the same margin on all four sides. Alignments count through a three by three field row by
// row: 0 is the upper left, 1 the upper centre, 4 the middle and 8 the lower right, so 9 lies
// outside it.
GridArea Area(float w, float h, int32_t alignment = 0, int32_t margin = 0) {
    return {w, h, margin, margin, margin, margin, alignment};
}

// gtest finds this overload by argument-dependent lookup and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class CellGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(CellGridTest, PlacesCellsAsTheWorkedExamplesSay) {
    const GridCase& c = GetParam();
    CellGrid grid;
    c.setup(grid);
    std::vector<GridCell> cells = Children(c.hints);
    EXPECT_EQ(grid.Layout(c.area, cells), c.messages);
    // This has to stop the test on a mismatch, since the loop below indexes both vectors with the
    // same i.
    ASSERT_EQ(cells.size(), c.places.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].place, c.places[i]) << "child " << i;
    }
    EXPECT_EQ(grid.rows, c.rows);
    EXPECT_EQ(grid.columns, c.columns);
}

// Places are x, then y, measured from the area's upper left corner. Where the grid picks its own
// shape, the numbers fit a square root rounded up: five children by rows give 3 rows, then 5 / 3
// rounded up gives 2 columns. Filling by columns swaps the two counts.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CellGridTest,
    ::testing::Values(
        GridCase{"NoChildren", Unit, Area(1000, 1000), {}, {}, {}, 0, 0},
        GridCase{"RowsFillRowByRow", Unit, Area(1000, 1000), Plain(5),
                 {Place{0, 0}, Place{100, 0}, Place{0, 100}, Place{100, 100}, Place{0, 200}}, {}, 3, 2},
        GridCase{"ColumnsFillColumnByColumn",
                 [](CellGrid& g) {
                     Unit(g);
                     g.gridPriority = static_cast<int32_t>(GridPriority::Columns);
                 },
                 Area(1000, 1000), Plain(5),
                 {Place{0, 0}, Place{0, 100}, Place{100, 0}, Place{100, 100}, Place{200, 0}}, {}, 2, 3},
        GridCase{"FixedRowsOfZero",
                 [](CellGrid& g) {
                     Unit(g);
                     g.gridPriority = static_cast<int32_t>(GridPriority::FixedRows);
                     g.rows = 0;
                     // A count no pass would work out for one child, so the 7 expected back shows
                     // that a pass refused for its zero rows leaves the columns alone.
                     g.columns = 7;
                 },
                 Area(1000, 1000), Plain(1), {std::nullopt}, {{LogLevel::Warning, kGridTooSmall}}, 0, 7},
        GridCase{"FixedRowsDividesTheCount",
                 [](CellGrid& g) {
                     Unit(g);
                     g.gridPriority = static_cast<int32_t>(GridPriority::FixedRows);
                     // Three children over two fixed rows need 3 / 2 = 1.5, rounded up to 2
                     // columns. They fill downwards, so the third child starts the second column.
                     g.rows = 2;
                 },
                 Area(1000, 1000), Plain(3), {Place{0, 0}, Place{0, 100}, Place{100, 0}}, {}, 2, 2},
        GridCase{"MagnetizedShortRowCentresOnItsOwn",
                 [](CellGrid& g) {
                     // A full row is 100 + 10 + 100 = 210 wide and starts at (400 - 210) / 2 = 95.
                     // The last row holds one cell and is centred by itself, at (400 - 100) / 2 =
                     // 150.
                     g.cellSize = {100, 50};
                     g.spacing = {10, 10};
                     g.magnetizeCells = true;
                 },
                 Area(400, 1000, 1), Plain(3), {Place{95, 0}, Place{205, 0}, Place{150, 60}}, {}, 2, 2},
        GridCase{"UnmagnetizedShortRowFollowsTheGrid",
                 [](CellGrid& g) {
                     // The same grid without magnetizing: the lone cell of the last row keeps the
                     // first column's 95 instead of moving to 150.
                     g.cellSize = {100, 50};
                     g.spacing = {10, 10};
                 },
                 Area(400, 1000, 1), Plain(3), {Place{95, 0}, Place{205, 0}, Place{95, 60}}, {}, 2, 2},
        GridCase{"OverflowStartsAtTheLeftMargin",
                 [](CellGrid& g) {
                     // Three cells of 200 need 600, but the margins leave 440 - 40 = 400. Centring
                     // would start the row left of the margin, so it is held at 20 and runs over
                     // on the right only.
                     g.gridPriority = static_cast<int32_t>(GridPriority::FixedColumns);
                     g.columns = 3;
                     g.cellSize = {200, 100};
                 },
                 Area(440, 1000, 1, 20), Plain(3), {Place{20, 20}, Place{220, 20}, Place{420, 20}}, {}, 1, 3},
        GridCase{"OverflowAlignedWhenAllowed",
                 [](CellGrid& g) {
                     g.gridPriority = static_cast<int32_t>(GridPriority::FixedColumns);
                     g.columns = 3;
                     g.cellSize = {200, 100};
                     // With this set, the centring stands even though the row is too wide: 20 +
                     // (400 - 600) / 2 = -80.
                     g.allowOutOfBounds = true;
                 },
                 Area(440, 1000, 1, 20), Plain(3), {Place{-80, 20}, Place{120, 20}, Place{320, 20}}, {}, 1, 3},
        GridCase{"FitXStretchesToTheInnerWidth",
                 [](CellGrid& g) {
                     // Two gaps of 10 leave 320 - 20 = 300 for three columns, so each cell becomes
                     // 100 wide and the steps are 110.
                     g.gridPriority = static_cast<int32_t>(GridPriority::FixedColumns);
                     g.columns = 3;
                     g.spacing = {10, 10};
                     g.fitX = true;
                 },
                 Area(320, 1000, 2), Plain(3), {Place{0, 0}, Place{110, 0}, Place{220, 0}}, {}, 1, 3},
        GridCase{"LowerRightWithMargins", Unit, Area(1000, 1000, 8, 50), Plain(4),
                 {Place{750, 750}, Place{850, 750}, Place{750, 850}, Place{850, 850}}, {}, 2, 2},
        GridCase{"MiddleCentre", Unit, Area(1000, 1000, 4), Plain(1), {Place{450, 450}}, {}, 1, 1},
        GridCase{"UnknownPriority",
                 [](CellGrid& g) {
                     Unit(g);
                     // No priority has this value, so the pass ends before any rows or columns are
                     // counted. The unknown alignment in the next case also places no child, yet
                     // its counts of 2 and 1 are written.
                     g.gridPriority = 4;
                 },
                 Area(1000, 1000), Plain(2), {std::nullopt, std::nullopt},
                 {{LogLevel::Error, kGridPriorityUnknown}}, 0, 0},
        GridCase{"UnknownAlignment", Unit, Area(1000, 1000, 9), Plain(2), {std::nullopt, std::nullopt},
                 {{LogLevel::Error, kGridAlignmentUnknown}}, 2, 1},
        GridCase{"CustomCellsStepByTheirOwnSizes",
                 [](CellGrid& g) {
                     // The hints read as minimum width, minimum height, preferred width, preferred
                     // height, so the children measure 50 x 20, 80 x 40, nothing and 60 x 30. Each
                     // one steps from its direct neighbours: the last is at x = 0 + 10 behind the
                     // empty child and at y = 40 + 5 below the second.
                     g.customCellSize = true;
                     g.horizontalSizePreference = static_cast<int32_t>(SizePreference::Preferred);
                     g.verticalSizePreference = static_cast<int32_t>(SizePreference::Minimum);
                     g.spacing = {10, 5};
                 },
                 Area(1000, 1000),
                 {LayoutHints{1, 20, 50, 99}, LayoutHints{1, 40, 80, 99}, std::nullopt, LayoutHints{1, 30, 60, 99}},
                 {Place{0, 0}, Place{60, 0}, Place{0, 25}, Place{10, 45}}, {}, 2, 2},
        GridCase{"CustomCellsStepByTheWidestAndHighest",
                 [](CellGrid& g) {
                     // The same children, but now each step comes from the whole line. The first
                     // column is 50 at its widest, which puts the second at 60, and the first row
                     // is 40 at its highest, which puts the next at 45.
                     g.customCellSize = true;
                     g.horizontalSizePreference = static_cast<int32_t>(SizePreference::Preferred);
                     g.verticalSizePreference = static_cast<int32_t>(SizePreference::Minimum);
                     g.rootSpacingFromWidestCellInColumn = true;
                     g.rootSpacingFromHighestCellInRow = true;
                     g.spacing = {10, 5};
                 },
                 Area(1000, 1000),
                 {LayoutHints{1, 20, 50, 99}, LayoutHints{1, 40, 80, 99}, std::nullopt, LayoutHints{1, 30, 60, 99}},
                 {Place{0, 0}, Place{60, 0}, Place{0, 45}, Place{60, 45}}, {}, 2, 2}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST(CellGrid, CommonSizeGivesEveryChildTheCellSize) {
    CellGrid grid;
    grid.cellSize = {70, 30};
    // One child has hints and one has none, to show that hints play no part while customCellSize
    // is off.
    std::vector<GridCell> cells = Children({LayoutHints{5, 5, 5, 5}, std::nullopt});
    grid.Layout(Area(1000, 1000), cells);
    for (const GridCell& cell : cells) {
        EXPECT_EQ(cell.width, 70);
        EXPECT_EQ(cell.height, 30);
    }
}

TEST(CellGrid, CustomSizeGivesAChildWithoutHintsNoSize) {
    CellGrid grid;
    grid.customCellSize = true;
    grid.horizontalSizePreference = static_cast<int32_t>(SizePreference::Preferred);
    std::vector<GridCell> cells = Children({std::nullopt});
    grid.Layout(Area(1000, 1000), cells);
    // The size is written as zero, not skipped: the child came in as 1 x 1.
    EXPECT_EQ(cells[0].width, 0);
    EXPECT_EQ(cells[0].height, 0);
}

// Layout overwrites settings that don't suit the mode, even with no children to place. Custom
// sizes turn magnetizing on and both fits off, and a common size turns both root spacing flags
// off, so a caller can't count on finding these as it set them.
TEST(CellGrid, ModeDefaultsRewriteTheSettings) {
    CellGrid custom;
    custom.customCellSize = true;
    custom.fitX = custom.fitY = true;
    std::vector<GridCell> none;
    custom.Layout(Area(100, 100), none);
    EXPECT_TRUE(custom.magnetizeCells);
    EXPECT_FALSE(custom.fitX);
    EXPECT_FALSE(custom.fitY);

    CellGrid common;
    common.rootSpacingFromHighestCellInRow = common.rootSpacingFromWidestCellInColumn = true;
    common.Layout(Area(100, 100), none);
    EXPECT_FALSE(common.rootSpacingFromHighestCellInRow);
    EXPECT_FALSE(common.rootSpacingFromWidestCellInColumn);
}

TEST(CellGrid, FitYStretchesRowsAndKeepsTheFittedSize) {
    CellGrid grid;
    grid.gridPriority = static_cast<int32_t>(GridPriority::FixedRows);
    grid.rows = 2;
    grid.spacing = {0, 20};
    grid.fitY = true;
    std::vector<GridCell> cells = Children(Plain(2));
    grid.Layout(Area(500, 220), cells);
    EXPECT_EQ(grid.fitCell.y, 100);
    // The fitted height, (220 - 20) / 2 = 100, replaces the caller's cellSize.y, so a later pass
    // starts from the fitted value.
    EXPECT_EQ(grid.cellSize.y, 100);
    EXPECT_EQ(cells[1].place, (Place{0, 120}));
}

TEST(CellGrid, LineMapsListEachChildOnce) {
    CellGrid grid;
    std::vector<GridCell> cells = Children(Plain(3));
    grid.Layout(Area(1000, 1000), cells);
    // The maps hold child indices, not places, in the order the line is filled. Three children
    // make a 2 x 2 grid, so the second row and the second column have one entry each.
    EXPECT_EQ(grid.cellsInRow.at(0), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(grid.cellsInRow.at(1), (std::vector<std::size_t>{2}));
    EXPECT_EQ(grid.cellsInColumn.at(0), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(grid.cellsInColumn.at(1), (std::vector<std::size_t>{1}));
}

}  // namespace
}  // namespace spellspin::scores
