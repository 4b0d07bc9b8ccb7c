#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace spellspin::platform {

// One cell of a data table: a number or a text.
using CellValue = std::variant<int32_t, std::string>;
using TableRowData = std::vector<CellValue>;

// A column of a data table. The width is a decimal count of the table's
// units; a column without one shares what the fixed columns leave.
struct ColumnDef {
    std::string name;
    std::string width;
    // A first press on the header sorts this way: scores best first, ranks
    // and names from the top.
    bool sortDescending = false;
};

std::string CellText(const CellValue& cell);

// Each column's width in reference pixels for a table `tableWidth` wide,
// `unit` pixels to a width unit. A width that is not a decimal count of
// units shares the rest like an empty one; nothing is ever narrower than 0.
std::vector<float> ColumnWidths(const std::vector<ColumnDef>& columns, float tableWidth, float unit);

// The rows' indices in the order a sort by `column` shows them. Numbers and
// texts of a decimal integer compare by value and come before other texts,
// which compare by their bytes; equal cells keep their rows' order, and a row
// without the column goes last.
std::vector<std::size_t> SortedOrder(const std::vector<TableRowData>& rows, std::size_t column, bool descending);

// The scroll position (0 at the top, 1 at the bottom) that keeps the same
// rows in view when the row count goes from `oldCount` to `newCount`:
// (a × row height − view) × p ÷ (b × row height − view). When the new rows
// fit in the view there is nothing to scroll and the answer is 0; it never
// leaves 0 to 1.
float PositionForNewSize(float position, int32_t oldCount, int32_t newCount, float rowHeight, float viewHeight);

}  // namespace spellspin::platform
