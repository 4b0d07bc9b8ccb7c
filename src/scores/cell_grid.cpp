/*
 * Turns a container's area and a list of cells into a size and a top-left place for each cell. A
 * pass settles the row and column counts, sizes the cells, records which cells each line holds and
 * then places them; placing reads both the sizes and the line maps, so that order matters. The
 * settings and results are members that outlast the pass, and some settings are rewritten by it,
 * so one pass affects what the next starts from. The area and the cell list are borrowed only
 * while Layout runs.
 */
#include "scores/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace spellspin::scores {

namespace {

float Hint(const platform::LayoutHints& hints, int32_t preference, bool horizontal) {
    switch (static_cast<SizePreference>(preference)) {
        case SizePreference::Preferred:
            return horizontal ? hints.preferredWidth : hints.preferredHeight;
        case SizePreference::Minimum:
            return horizontal ? hints.minWidth : hints.minHeight;
        // None and any unknown value size the cell to 0 on this axis.
        default:
            return 0.0f;
    }
}

float Recorded(const std::map<int32_t, float>& maxima, int32_t line) {
    auto it = maxima.find(line);
    return it == maxima.end() ? 0.0f : it->second;
}

// Rounds up without floating point: 7 cells by 3 is (7 + 2) / 3 = 3. The divisor must be at least
// 1, which the callers check first.
int32_t CeilDiv(int32_t count, int32_t by) { return (count + by - 1) / by; }

// Ends the pointers of a pass however the pass ends.
struct PassScope {
    // References to the grid's own pointer members, so the destructor resets those and not copies.
    // Each early return in Layout is covered this way.
    const GridArea*& area;
    std::vector<GridCell>*& cells;
    ~PassScope() {
        area = nullptr;
        cells = nullptr;
    }
};

}  // namespace

std::vector<GridMessage> CellGrid::Layout(const GridArea& area, std::vector<GridCell>& cells) {
    area_ = &area;
    cells_ = &cells;
    PassScope scope{area_, cells_};
    const auto count = static_cast<int32_t>(cells.size());

    // The two sizing modes exclude each other's options. The overrides are written to the settings
    // themselves, so switching customCellSize back later does not restore them.
    if (customCellSize) {
        magnetizeCells = true;
        fitX = false;
        fitY = false;
    } else {
        rootSpacingFromHighestCellInRow = false;
        rootSpacingFromWidestCellInColumn = false;
    }

    const auto counted = calculateRowsAndColumns(count);
    if (!counted) {
        return {{platform::LogLevel::Error, kGridPriorityUnknown}};
    }
    rows = counted->first;
    columns = counted->second;
    // The position functions divide by these counts, so a pass with cells must stop here when
    // either is below 1. The counts are already stored by then, but the cells get no new size or
    // place.
    if (rows < 1 || columns < 1) {
        if (count >= 1) {
            return {{platform::LogLevel::Warning, kGridTooSmall}};
        }
    }
    // With no children there is nothing to size or place, and fitting would
    // divide by a count of zero and store the infinity as the cell size.
    if (count == 0) {
        return {};
    }

    if (customCellSize) {
        SizeCustomCells();
    } else {
        SizeCommonCells();
    }
    // Placing looks lines up with at(), so the maps must be filled before the loop below.
    FillLineMaps();

    for (int32_t i = 0; i < count; ++i) {
        const int32_t r = calculateRowPosition(i);
        const int32_t c = calculateColumnPosition(i);
        const auto x = xPosForCellsByChildAlignment(c, r);
        const auto y = yPosForCellsByChildAlignment(r, c);
        // An unknown alignment shows only when an offset has to be worked out, so cells before
        // this one may already have their places.
        if (!x || !y) {
            return {{platform::LogLevel::Error, kGridAlignmentUnknown}};
        }
        cells[static_cast<std::size_t>(i)].place = GridCell::Place{*x, *y};
    }
    return {};
}

// One count is the square root rounded up and the other is rounded to nearest, which always leaves
// enough slots. Five cells have a root of about 2.24, so Rows gives 3 rows of 2 columns; seven
// have about 2.65 and give 3 by 3.
std::optional<std::pair<int32_t, int32_t>> CellGrid::calculateRowsAndColumns(int32_t count) const {
    const double s = std::sqrt(static_cast<double>(count));
    const auto up = static_cast<int32_t>(std::ceil(s));
    const auto nearest = static_cast<int32_t>(std::lround(s));
    switch (static_cast<GridPriority>(gridPriority)) {
        case GridPriority::Rows:
            return std::pair{up, nearest};
        case GridPriority::Columns:
            return std::pair{nearest, up};
        case GridPriority::FixedRows:
            // A fixed count below 1 is passed on undivided, and Layout then stops on it.
            return std::pair{rows, rows < 1 ? columns : CeilDiv(count, rows)};
        case GridPriority::FixedColumns:
            return std::pair{columns < 1 ? rows : CeilDiv(count, columns), columns};
    }
    return std::nullopt;
}

// Decides the fill direction for both position functions, which must agree or two cells could
// share a slot. Row by row with 3 columns, index 4 is row 1, column 1; column by column with 2
// rows, it is row 0, column 2.
bool CellGrid::FillsRowByRow() const {
    const auto priority = static_cast<GridPriority>(gridPriority);
    return priority == GridPriority::Rows || priority == GridPriority::FixedColumns;
}

int32_t CellGrid::calculateRowPosition(int32_t cellIndex) const {
    return FillsRowByRow() ? cellIndex / columns : cellIndex % rows;
}

int32_t CellGrid::calculateColumnPosition(int32_t cellIndex) const {
    return FillsRowByRow() ? cellIndex % columns : cellIndex / rows;
}

void CellGrid::SizeCustomCells() {
    highestCellInRows.clear();
    widestCellInColumns.clear();
    for (std::size_t i = 0; i < cells_->size(); ++i) {
        GridCell& cell = (*cells_)[i];
        const int32_t r = calculateRowPosition(static_cast<int32_t>(i));
        const int32_t c = calculateColumnPosition(static_cast<int32_t>(i));
        // The entry starts at 0 on the line's first cell and is kept for later ones, so a line of
        // cells without hints is still recorded, with size 0.
        float& widest = widestCellInColumns.try_emplace(c, 0.0f).first->second;
        float& highest = highestCellInRows.try_emplace(r, 0.0f).first->second;
        float w = 0.0f;
        float h = 0.0f;
        if (cell.hints) {
            w = Hint(*cell.hints, horizontalSizePreference, true);
            h = Hint(*cell.hints, verticalSizePreference, false);
        }
        widest = std::max(widest, w);
        highest = std::max(highest, h);
        cell.width = w;
        cell.height = h;
    }
}

void CellGrid::SizeCommonCells() {
    const float innerWidth = area_->width - static_cast<float>(area_->left) - static_cast<float>(area_->right);
    const float innerHeight = area_->height - static_cast<float>(area_->top) - static_cast<float>(area_->bottom);
    // The gaps are taken out before dividing: an inner width of 320 with 3 columns and spacing 10
    // gives (320 - 20) / 3 = 100. The result is stored even when fitting is off, and cellSize
    // takes only the fitted axes.
    fitCell = {(innerWidth - spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns),
               (innerHeight - spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
    if (fitX) {
        cellSize.x = fitCell.x;
    }
    if (fitY) {
        cellSize.y = fitCell.y;
    }
    for (GridCell& cell : *cells_) {
        cell.width = cellSize.x;
        cell.height = cellSize.y;
    }
}

// Cells are added in index order, so an entry's position in its list is the j that StepWidth and
// StepHeight use.
void CellGrid::FillLineMaps() {
    cellsInRow.clear();
    cellsInColumn.clear();
    for (std::size_t i = 0; i < cells_->size(); ++i) {
        cellsInRow[calculateRowPosition(static_cast<int32_t>(i))].push_back(i);
        cellsInColumn[calculateColumnPosition(static_cast<int32_t>(i))].push_back(i);
    }
}

float CellGrid::StepWidth(int32_t row, std::size_t j) const {
    // Using the widest cell of each column makes columns line up across rows. Otherwise each row
    // is packed by its own cells' widths.
    if (rootSpacingFromWidestCellInColumn) {
        return Recorded(widestCellInColumns, static_cast<int32_t>(j));
    }
    const auto& line = cellsInRow.at(row);
    return j < line.size() ? (*cells_)[line[j]].width : 0.0f;
}

float CellGrid::StepHeight(int32_t column, std::size_t j) const {
    if (rootSpacingFromHighestCellInRow) {
        return Recorded(highestCellInRows, static_cast<int32_t>(j));
    }
    const auto& line = cellsInColumn.at(column);
    return j < line.size() ? (*cells_)[line[j]].height : 0.0f;
}

float CellGrid::RowWidth(int32_t row) const {
    const auto priority = static_cast<GridPriority>(gridPriority);
    // Here the row counts as full even if it holds fewer cells, so a short row starts where the
    // full ones do. Three columns of 100 with spacing 10 make 320.
    if (!magnetizeCells ||
        (!customCellSize && (priority == GridPriority::Columns || priority == GridPriority::FixedColumns))) {
        return static_cast<float>(columns) * cellSize.x + spacing.x * static_cast<float>(columns - 1);
    }
    // A magnetized row is measured by the cells it really holds, so a last row with one cell of
    // 100 is aligned as 100 wide. The row comes from a placed cell, so k is at least 1.
    const std::size_t k = cellsInRow.at(row).size();
    float total = spacing.x * static_cast<float>(k - 1);
    for (std::size_t j = 0; j < k; ++j) {
        total += StepWidth(row, j);
    }
    return total;
}

float CellGrid::ColumnHeight(int32_t column) const {
    const auto priority = static_cast<GridPriority>(gridPriority);
    // Mirrors RowWidth, with Rows and FixedRows as the priorities that keep the full height for
    // common cells.
    if (!magnetizeCells ||
        (!customCellSize && (priority == GridPriority::Rows || priority == GridPriority::FixedRows))) {
        return static_cast<float>(rows) * cellSize.y + spacing.y * static_cast<float>(rows - 1);
    }
    const std::size_t k = cellsInColumn.at(column).size();
    float total = spacing.y * static_cast<float>(k - 1);
    for (std::size_t j = 0; j < k; ++j) {
        total += StepHeight(column, j);
    }
    return total;
}

std::optional<float> CellGrid::xPosForCellsByChildAlignment(int32_t columnPosition, int32_t rowPosition) const {
    const float inner = area_->width - static_cast<float>(area_->left) - static_cast<float>(area_->right);
    const float total = RowWidth(rowPosition);
    float offset = 0.0f;
    // Content that is too wide starts at the left padding unless allowOutOfBounds is set, and so
    // does a fitted axis. Centred, an inner width of 500 and a total of 320 give an offset of 90;
    // an allowed overflow makes it negative.
    if ((allowOutOfBounds || total <= inner) && !fitX) {
        switch (area_->childAlignment) {
            case 0: case 3: case 6: break;
            case 1: case 4: case 7: offset = (inner - total) * 0.5f; break;
            case 2: case 5: case 8: offset = inner - total; break;
            default: return std::nullopt;
        }
    }
    // Steps over the cells before this one, each with its gap: from offset 90, with widths of 100
    // and spacing 10, column 2 starts at 310 before the padding.
    for (int32_t j = 0; j < columnPosition; ++j) {
        offset += StepWidth(rowPosition, static_cast<std::size_t>(j)) + spacing.x;
    }
    return offset + static_cast<float>(area_->left);
}

std::optional<float> CellGrid::yPosForCellsByChildAlignment(int32_t rowPosition, int32_t columnPosition) const {
    const float inner = area_->height - static_cast<float>(area_->top) - static_cast<float>(area_->bottom);
    const float total = ColumnHeight(columnPosition);
    float offset = 0.0f;
    if ((allowOutOfBounds || total <= inner) && !fitY) {
        // Vertically the alignments group by threes in sequence, while the horizontal ones repeat
        // every three.
        switch (area_->childAlignment) {
            case 0: case 1: case 2: break;
            case 3: case 4: case 5: offset = (inner - total) * 0.5f; break;
            case 6: case 7: case 8: offset = inner - total; break;
            default: return std::nullopt;
        }
    }
    for (int32_t j = 0; j < rowPosition; ++j) {
        offset += StepHeight(columnPosition, static_cast<std::size_t>(j)) + spacing.y;
    }
    return offset + static_cast<float>(area_->top);
}

}  // namespace spellspin::scores
