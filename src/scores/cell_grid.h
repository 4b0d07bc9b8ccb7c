#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/widgets/layout_element.h"

namespace spellspin::scores {

enum class GridPriority : int32_t { Rows = 0, Columns = 1, FixedRows = 2, FixedColumns = 3 };

// Which layout hint sizes a custom cell.
enum class SizePreference : int32_t { None = 0, Minimum = 1, Preferred = 2 };

// One layout child as the pass sees it: its hints, its size (which the pass
// sets) and the place the pass gives it, from the container's top-left.
struct GridCell {
    std::optional<platform::LayoutHints> hints;
    float width = 0.0f;
    float height = 0.0f;
    struct Place {
        float left = 0.0f;
        float top = 0.0f;
        bool operator==(const Place&) const = default;
    };
    std::optional<Place> place;
};

// The container around the cells.
struct GridArea {
    float width = 0.0f;
    float height = 0.0f;
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t childAlignment = 0;
};

struct GridMessage {
    platform::LogLevel level;
    std::string text;
    bool operator==(const GridMessage&) const = default;
};

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Vec2&) const = default;
};

// The grid arithmetic: rows and columns by priority, cell sizes (common,
// fitted or from each child's hints) and each cell's place by alignment.
// The settings are plain fields; a pass rewrites some of them, as noted.
class CellGrid {
public:
    virtual ~CellGrid() = default;

    bool allowOutOfBounds = false;
    int32_t gridPriority = static_cast<int32_t>(GridPriority::Rows);
    int32_t rows = 0;     // input of FixedRows; every pass writes it
    int32_t columns = 0;  // input of FixedColumns; every pass writes it
    bool customCellSize = false;
    int32_t horizontalSizePreference = static_cast<int32_t>(SizePreference::None);
    int32_t verticalSizePreference = static_cast<int32_t>(SizePreference::None);
    bool rootSpacingFromHighestCellInRow = false;
    bool rootSpacingFromWidestCellInColumn = false;
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    bool magnetizeCells = false;
    bool fitX = false;
    bool fitY = false;
    Vec2 fitCell;
    std::map<int32_t, std::vector<std::size_t>> cellsInRow;
    std::map<int32_t, std::vector<std::size_t>> cellsInColumn;
    std::map<int32_t, float> highestCellInRows;
    std::map<int32_t, float> widestCellInColumns;

    // One layout pass over `cells`; what it has to say for the log.
    std::vector<GridMessage> Layout(const GridArea& area, std::vector<GridCell>& cells);

protected:
    // (rows, columns) for the cell count; nullopt for an unknown priority.
    virtual std::optional<std::pair<int32_t, int32_t>> calculateRowsAndColumns(int32_t count) const;
    virtual int32_t calculateRowPosition(int32_t cellIndex) const;
    virtual int32_t calculateColumnPosition(int32_t cellIndex) const;
    // nullopt for an alignment outside 0 to 8.
    virtual std::optional<float> xPosForCellsByChildAlignment(int32_t columnPosition, int32_t rowPosition) const;
    virtual std::optional<float> yPosForCellsByChildAlignment(int32_t rowPosition, int32_t columnPosition) const;

private:
    bool FillsRowByRow() const;
    float RowWidth(int32_t row) const;
    float ColumnHeight(int32_t column) const;
    // The width of the j-th cell of a row, or the widest of column j.
    float StepWidth(int32_t row, std::size_t j) const;
    float StepHeight(int32_t column, std::size_t j) const;
    void SizeCustomCells();
    void SizeCommonCells();
    void FillLineMaps();

    // Valid during a pass only.
    const GridArea* area_ = nullptr;
    std::vector<GridCell>* cells_ = nullptr;
};

inline constexpr const char* kGridTooSmall = "Rows/Columns can't be less than 1";
inline constexpr const char* kGridPriorityUnknown = "Grid priority not implemented";
inline constexpr const char* kGridAlignmentUnknown = "Should not go here honestly";

}  // namespace spellspin::scores
