/*
 * Opens a page with a score table and checks the rows it fills, the selection and the operations
 * that add or remove rows. Scores have to be stored before OpenPage, because the rows are made
 * from the store while the page opens and the tests read them without stepping a frame. Cells are
 * looked up by row and column, both counted from 0, so rank 1 stands in row 0, column 0.
 */
#include <gtest/gtest.h>

#include "scores_screen.h"

namespace spellspin::scores {
namespace {

using platform::DataTable;

// The score table over a simple list of three rows, a view of three rows,
// with the menu's column unit of 3 so that a rank of 10 fits its cell.
class ScoreTableTest : public testing::ScoresScreen {
protected:
    void OpenPage() {
        Open(R"({"objects": [{"name": "page", "rect": [540, 960, 900, 600], "children": [
            {"name": "row1"}, {"name": "row2"}, {"name": "row3"},
            {"name": "dataTable", "rect": [0, 0, 900, 400],
             "behaviours": [{"type": "DataTable", "fields": {"rowHeight": 100, "headerHeight": 100, "columnUnit": 3}}]},
            {"name": "text", "rect": [0, 250, 400, 60], "label": {"text": ""}}],
            "behaviours": [{"type": "Example", "fields": {"scoreItems": ["row1", "row2", "row3"]}}]}]})");
        // The layout calls this behaviour Example, and it is found here by its class. Both
        // pointers lead into the open screen, so they are set anew each time a page is opened.
        scoreTable = &On<ScoreTable>("page");
        table = &On<DataTable>("dataTable");
    }

    // Builds the object's name from the indexes: Cell(4, 2) reads dataTableRow4Cell2.
    std::string Cell(int row, int column) {
        return platform::Text(Object("dataTableRow" + std::to_string(row) + "Cell" + std::to_string(column)));
    }
    std::string Selected() { return Field<ScoreTable>("page", "m_tempSelectIndex"); }

    ScoreTable* scoreTable = nullptr;
    DataTable* table = nullptr;
};

TEST_F(ScoreTableTest, AnEmptyListGivesTheHeaderOnlyAndHidesTheSimpleList) {
    OpenPage();
    EXPECT_EQ(table->RowCount(), 0u);
    EXPECT_EQ(platform::Text(Object("dataTableHeader1")), "player");
    // The header exists although the content has no children, so counting these children counts no
    // header.
    EXPECT_EQ(Object("dataTableContent").children().size(), 0u);
    for (const char* row : {"row1", "row2", "row3"}) {
        EXPECT_FALSE(Object(row).activeSelf()) << row;
    }
    // -1 means that no row is selected.
    EXPECT_EQ(Selected(), "-1");
}

TEST_F(ScoreTableTest, TenScoresGiveTenRowsRankedBestFirstInWhite) {
    StoreScores(10);
    OpenPage();
    ASSERT_EQ(table->RowCount(), 10u);
    EXPECT_EQ(Field<ScoreTable>("page", "numScores"), "10");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Cell(i, 0), std::to_string(i + 1));
        EXPECT_EQ(Cell(i, 1), "p" + std::to_string(i + 1));
        // Row 0 shows 1000 - 10 = 990 and row 9 shows 1000 - 100 = 900.
        EXPECT_EQ(Cell(i, 2), std::to_string(1000 - (i + 1) * 10));
    }
    EXPECT_EQ(Object("dataTableRow4Cell2").label->color, platform::kWhite);
}

TEST_F(ScoreTableTest, ASelectedRowIsNamedAndRemembered) {
    StoreScores(3);
    OpenPage();
    table->SelectShownRow(2);
    // The message uses the index from 0, so the third row is called Row2.
    EXPECT_EQ(platform::Text(Object("text")), "Select Row2");
    EXPECT_EQ(Selected(), "2");
    // Events the table does not select with change nothing.
    scoreTable->HandleTableEvent(DataTable::Event::SortByColumn, {0});
    scoreTable->HandleTableEvent(DataTable::Event::SelectColumn, {1});
    EXPECT_EQ(Selected(), "2");
}

TEST_F(ScoreTableTest, RowOperationsOutsideTheirRangeChangeNothing) {
    OpenPage();
    scoreTable->RemoveRow(0);
    // Nothing is selected at this point, so there is no row to remove.
    scoreTable->RemoveSelectRow();
    // In an empty table 0 is the only index that can take a row; 1 lies past the end and -1 before
    // the start.
    scoreTable->InsertRow(1);
    scoreTable->InsertRow(-1);
    EXPECT_EQ(table->RowCount(), 0u);
    scoreTable->InsertRow(0);
    scoreTable->AddRow();
    ASSERT_EQ(table->RowCount(), 2u);
    // A row made this way carries fixed values, not an entry from the store.
    EXPECT_EQ(Cell(1, 0), "-1");
    EXPECT_EQ(Cell(1, 1), "vartle");
    EXPECT_EQ(Cell(1, 2), "56");
    // With two rows the valid indexes are 0 and 1, so 2 equals the row count and is refused.
    scoreTable->RemoveRow(2);
    scoreTable->RemoveRow(-1);
    EXPECT_EQ(table->RowCount(), 2u);
    scoreTable->RemoveRow(1);
    EXPECT_EQ(table->RowCount(), 1u);
}

TEST_F(ScoreTableTest, RemovingTheSelectedRowKeepsTheSameRowsInView) {
    StoreScores(10);
    OpenPage();
    // Ten rows of 100 make 1000, and the table's height of 400 less the header's 100 leaves 300 in
    // view. That gives 1000 - 300 = 700 to scroll, and half of it is 350.
    table->SetPosition(0.5f);  // 350 of 700
    table->SelectShownRow(4);
    scoreTable->RemoveSelectRow();
    ASSERT_EQ(table->RowCount(), 9u);
    EXPECT_EQ(Cell(4, 1), "p6");
    // The offset is kept, not the fraction. Nine rows leave 900 - 300 = 600 to scroll, so a
    // position kept at 0.5 would have moved the view to 300.
    EXPECT_EQ(*table->fields().Get("scrollOffset"), "350");
    // The selection stays at its index, which now names the next row.
    scoreTable->RemoveSelectRow();
    EXPECT_EQ(Cell(4, 1), "p7");
}

}  // namespace
}  // namespace spellspin::scores
