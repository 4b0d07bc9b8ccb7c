#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/widgets/table_data.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(TableData, FixedColumnsTakeTheirUnitsAndTheOthersShareTheRest) {
    struct Case {
        std::vector<ColumnDef> columns;
        float width;
        float unit;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {{{"rank", "40"}, {"player", ""}, {"score", ""}}, 900.0f, 1.0f, {40.0f, 430.0f, 430.0f}},
        {{{"rank", "40"}, {"player", ""}, {"score", ""}}, 900.0f, 3.0f, {120.0f, 390.0f, 390.0f}},
        // Not a decimal count of units: it shares like an empty width.
        {{{"a", "4O"}, {"b", "+5"}, {"c", "100"}}, 500.0f, 1.0f, {200.0f, 200.0f, 100.0f}},
        // Fixed columns wider than the table leave nothing to share.
        {{{"a", "600"}, {"b", ""}}, 500.0f, 1.0f, {600.0f, 0.0f}},
        {{{"a", "-10"}, {"b", ""}}, 300.0f, 1.0f, {150.0f, 150.0f}},
        {{}, 300.0f, 1.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ColumnWidths(c.columns, c.width, c.unit), ElementsAreArray(c.expected));
    }
}

TEST(TableData, ScoresSortByValueBestFirstAndTiesKeepTheirOrder) {
    const std::vector<TableRowData> rows = {
        {1, std::string("ann"), std::string("90")},  {2, std::string("bo"), std::string("150")},
        {3, std::string("cy"), std::string("90")},   {4, std::string("di"), std::string("-5")},
        {5, std::string("ed"), std::string("1000")},
    };
    // Compared as texts, "90" would come before "150" and "1000".
    EXPECT_THAT(SortedOrder(rows, 2, true), ElementsAre(4, 1, 0, 2, 3));
    EXPECT_THAT(SortedOrder(rows, 2, false), ElementsAre(3, 0, 2, 1, 4));
    EXPECT_THAT(SortedOrder(rows, 1, false), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(SortedOrder(rows, 0, true), ElementsAre(4, 3, 2, 1, 0));
}

TEST(TableData, NumbersComeBeforeWordsAndShortRowsGoLast) {
    const std::vector<TableRowData> rows = {
        {std::string("zed")}, {}, {std::string("12")}, {std::string("abc")}, {-1},
    };
    EXPECT_THAT(SortedOrder(rows, 0, false), ElementsAre(4, 2, 3, 0, 1));
}

TEST(TableData, APositionForANewSizeKeepsTheSameRowsInView) {
    struct Case {
        float position;
        int32_t oldCount;
        int32_t newCount;
        float expected;
    };
    // Rows of 100 in a view of 300.
    const std::vector<Case> cases = {
        // 700 / 600 of the new range: held at the bottom end.
        {1.0f, 10, 9, 1.0f},
        {0.5f, 10, 9, 350.0f / 600.0f},
        {0.0f, 10, 9, 0.0f},
        {0.5f, 10, 20, 350.0f / 1700.0f},
        // Everything fits in the view: nothing to scroll, not a division by 0.
        {0.7f, 4, 3, 0.0f},
        {0.7f, 10, 2, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PositionForNewSize(c.position, c.oldCount, c.newCount, 100.0f, 300.0f), c.expected)
            << c.position << " " << c.oldCount << " " << c.newCount;
    }
}

TEST(TableData, CellsShowNumbersInDecimal) {
    EXPECT_EQ(CellText(CellValue{-1}), "-1");
    EXPECT_EQ(CellText(CellValue{std::string("vartle")}), "vartle");
}

}  // namespace
}  // namespace spellspin::platform
