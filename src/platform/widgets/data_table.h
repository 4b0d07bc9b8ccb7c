#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/scrollable.h"
#include "platform/screens/behaviour.h"
#include "platform/widgets/table_data.h"

namespace spellspin::platform {

// A scrollable table on its object: a header row of the column names, then
// one row per data row inside a masked view. A press on a row selects it, a
// press on a header cell sorts by that column (again: the other way round);
// the wheel, a drag and the scrolling keys move the rows. The parts are
// children it makes itself, named after its object: "<name>Header",
// "<name>Header<j>", "<name>View", "<name>Content", "<name>Row<i>" and
// "<name>Row<i>Cell<j>", i counting the rows as shown from the top.
class DataTable final : public Behaviour, public Scrollable {
public:
    DataTable(UiObject& object, Screen& screen);
    static constexpr std::string_view kTypeName = "DataTable";

    enum class Event { SelectRow, SelectColumn, SortByColumn, CellCreated };
    // Row and column indices, and a cell's object for CellCreated.
    using Arg = std::variant<int32_t, UiObject*>;
    using Handler = std::function<void(Event, const std::vector<Arg>&)>;

    void Load() override;
    // Follows the object's rectangle, which turns with the window.
    void Update() override { Arrange(); }

    // Shows the rows in list order under the columns' header.
    void Initialise(std::vector<TableRowData> rows, std::vector<ColumnDef> columns);
    // Shows changed rows, sorted as before; the selection ends.
    void SetData(std::vector<TableRowData> rows);
    // Events report rows by their index in the data, whatever the sort.
    void SetEventHandler(Handler handler) { handler_ = std::move(handler); }

    // The vertical scroll position, 0 at the top and 1 at the bottom.
    float GetPosition() const;
    void SetPosition(float position);
    // The position that keeps the same rows in view when `oldCount` rows
    // become `newCount`.
    float PositionForNewSize(float position, int32_t oldCount, int32_t newCount) const;

    void SelectShownRow(std::size_t shown);
    void PressHeader(std::size_t column);

    void ScrollBy(float pixels) override;
    float LineStep() const override { return rowHeight_; }
    float PageStep() const override { return ViewHeight(); }

    std::size_t RowCount() const { return data_.size(); }
    // The data index of the row shown at `shown`.
    std::size_t DataIndexAt(std::size_t shown) const { return order_.at(shown); }

private:
    struct RowParts {
        UiObject* row = nullptr;
        std::vector<UiObject*> cells;
    };

    UiObject& MakePart(UiObject& parent, std::string name);
    void EnsureHeaderCells();
    void EnsureRows();
    void Refill();
    void ShowRow(std::size_t shown);
    void MarkSelection();
    void Arrange();
    float ViewHeight() const;
    float MaxOffset() const;
    void Raise(Event event, std::vector<Arg> args) const;

    float rowHeight_ = 80.0f;
    float headerHeight_ = 80.0f;
    float fontSize_ = 40.0f;
    float columnUnit_ = 1.0f;  // reference pixels to a width unit
    std::string headerSprite_ = "tableHeader";
    std::string rowSprite_ = "tableRow";
    std::string selectedRowSprite_ = "tableRowSelected";
    // Kept for the field table, which prints them.
    int32_t rowCount_ = 0;
    int32_t sortColumn_ = -1;
    bool sortDescending_ = false;
    int32_t selected_ = -1;  // a data index
    float offset_ = 0.0f;    // canvas pixels scrolled from the top

    std::vector<ColumnDef> columns_;
    std::vector<TableRowData> data_;
    std::vector<std::size_t> order_;  // shown place to data index
    Handler handler_;
    UiObject* header_ = nullptr;
    std::vector<UiObject*> headerCells_;
    UiObject* view_ = nullptr;
    UiObject* content_ = nullptr;
    std::vector<RowParts> rows_;
};

}  // namespace spellspin::platform
