/*
 * The arithmetic behind a data table, kept as free functions with no state: cell text, column
 * widths, sort order and scroll position. Sorting returns row indices and leaves the rows as they
 * are. A text that parses as a decimal integer is treated as a number when sorting, but keeps its
 * own spelling when shown.
 */
#include "platform/widgets/table_data.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "contracts/decimal.h"

namespace spellspin::platform {

namespace {

std::optional<int32_t> NumberOf(const CellValue& cell) {
    if (const auto* number = std::get_if<int32_t>(&cell)) {
        return *number;
    }
    return contracts::ParseDecimalInt32(std::get<std::string>(cell));
}

// -1, 0 or 1 as a comes before, with or after b going up.
int Compare(const CellValue& a, const CellValue& b) {
    const auto na = NumberOf(a);
    const auto nb = NumberOf(b);
    if (na && nb) {
        return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    }
    // Exactly one side is a number here, and it goes first going up.
    if (na || nb) {
        return na ? -1 : 1;
    }
    const int order = std::get<std::string>(a).compare(std::get<std::string>(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

std::string CellText(const CellValue& cell) {
    if (const auto* number = std::get_if<int32_t>(&cell)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(cell);
}

std::vector<float> ColumnWidths(const std::vector<ColumnDef>& columns, float tableWidth, float unit) {
    std::vector<std::optional<float>> fixed;
    float taken = 0.0f;
    int32_t sharing = 0;
    for (const ColumnDef& column : columns) {
        const auto units = contracts::ParseDecimalInt32(column.width);
        if (units && *units >= 0) {
            fixed.emplace_back(static_cast<float>(*units) * unit);
            taken += *fixed.back();
        } else {
            fixed.emplace_back();
            ++sharing;
        }
    }
    // Fixed columns wider than the table leave a share of 0. With a table of 500, a unit of 10 and
    // widths "20", "" and "", 200 is taken and the other two get 150 each.
    const float share = sharing > 0 ? std::max(0.0f, tableWidth - taken) / static_cast<float>(sharing) : 0.0f;
    std::vector<float> widths;
    for (const auto& width : fixed) {
        widths.push_back(width.value_or(share));
    }
    return widths;
}

std::vector<std::size_t> SortedOrder(const std::vector<TableRowData>& rows, std::size_t column, bool descending) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool hasA = column < rows[a].size();
        const bool hasB = column < rows[b].size();
        // Settled before the direction is looked at, so short rows stay last in a descending sort
        // too. Two short rows count as equal.
        if (!hasA || !hasB) {
            return hasA && !hasB;
        }
        const int order = Compare(rows[a][column], rows[b][column]);
        // Descending swaps the test instead of reversing the result, which keeps equal rows in
        // their order.
        return descending ? order > 0 : order < 0;
    });
    return order;
}

float PositionForNewSize(float position, int32_t oldCount, int32_t newCount, float rowHeight, float viewHeight) {
    const float newRange = static_cast<float>(newCount) * rowHeight - viewHeight;
    if (newRange <= 0.0f) {
        return 0.0f;
    }
    const float oldRange = static_cast<float>(oldCount) * rowHeight - viewHeight;
    // From 20 to 40 rows of height 10 in a view of 100, the ranges are 100 and 300, so position
    // 0.6 becomes 0.2. Old rows that fitted the view give a range of 0 or less, which ends at 0.
    return std::clamp(oldRange * position / newRange, 0.0f, 1.0f);
}

}  // namespace spellspin::platform
