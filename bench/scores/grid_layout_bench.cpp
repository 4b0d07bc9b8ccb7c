#include <benchmark/benchmark.h>

#include <vector>

#include "scores/cell_grid.h"

namespace spellspin::scores {
namespace {

// One layout pass over a board-sized grid of 24 cells: common size with
// magnetized lines, and custom sizes from each cell's hints.
void BM_GridPass24(benchmark::State& state) {
    CellGrid grid;
    grid.customCellSize = state.range(0) != 0;
    grid.gridPriority = static_cast<int32_t>(GridPriority::FixedColumns);
    grid.columns = 4;
    grid.cellSize = {200, 120};
    grid.spacing = {10, 10};
    grid.magnetizeCells = true;
    grid.horizontalSizePreference = static_cast<int32_t>(SizePreference::Preferred);
    grid.verticalSizePreference = static_cast<int32_t>(SizePreference::Minimum);
    const GridArea area{1000, 900, 20, 20, 20, 20, 4};
    std::vector<GridCell> cells(24);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto f = static_cast<float>(i);
        cells[i].hints = platform::LayoutHints{50 + f, 40 + f, 150 + f, 100 + f};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.Layout(area, cells));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GridPass24)->Arg(0)->Arg(1)->ArgName("custom");

}  // namespace
}  // namespace spellspin::scores
