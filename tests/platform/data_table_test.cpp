/*
 * Drives a DataTable inside a headless engine with taps, wheel turns, drags and keys, and checks
 * what it shows, which events it raises and where its scroll offset ends. The fixture opens a
 * layout with the table and a button below it, then hangs a recording handler on the table before
 * a test fills it. Input passes through the backend's queue and a frame, so hit testing and focus
 * take part. Results are read back from scene objects, the table's fields and the recorded lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/ui_access.h"
#include "platform/widgets/data_table.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using Event = DataTable::Event;

// A table of 900 x 400 at the canvas centre: its header from y 760 to 860,
// its view of three rows of 100 from 860 to 1160.
class DataTableTest : public testing::EngineFixture {
protected:
    // The type is registered before the layout is opened, because the layout names DataTable as a
    // behaviour. The object "elsewhere" gives tests something outside the table to press, scroll
    // over or move the focus to.
    DataTableTest() {
        engine.registry().Register<DataTable>();
        OpenLayout(R"({"objects": [
            {"name": "table", "rect": [540, 960, 900, 400], "image": {"sprite": "tableBackground"},
             "behaviours": [{"type": "DataTable", "fields": {"rowHeight": 100, "headerHeight": 100}}]},
            {"name": "elsewhere", "rect": [540, 1600, 300, 100], "button": {"operation": "Poke"},
             "behaviours": ["Probe"]}]})");
        table = Screen::BehaviourOn<DataTable>(&Object("table"));
        table->SetEventHandler([this](Event type, const std::vector<DataTable::Arg>& args) {
            std::string line = type == Event::SelectRow       ? "select row"
                               : type == Event::SelectColumn  ? "select column"
                               : type == Event::SortByColumn  ? "sort"
                                                              : "cell";
            for (const DataTable::Arg& arg : args) {
                line += " " + (std::holds_alternative<int32_t>(arg) ? std::to_string(std::get<int32_t>(arg))
                                                                    : std::get<UiObject*>(arg)->name());
            }
            // Cell creation goes to a list of its own, so a test can compare the whole of events
            // with the selections and sorts it caused.
            if (type != Event::CellCreated) {
                events.push_back(line);
            } else {
                cells.push_back(line);
            }
        });
    }

    // Ranks rise by one while scores jump about: i * 37 % 101 gives 0, 37, 74, 10 for the first
    // four rows, so a sort by score visibly reorders them.
    static std::vector<TableRowData> Rows(int32_t count) {
        std::vector<TableRowData> rows;
        for (int32_t i = 0; i < count; ++i) {
            rows.push_back({i + 1, "p" + std::to_string(i), std::to_string((i * 37) % 101)});
        }
        return rows;
    }

    // Rank is 40 wide; the two columns with an empty width share the other 860 of the table's 900,
    // 430 each.
    static std::vector<ColumnDef> Columns() { return {{"rank", "40"}, {"player", ""}, {"score", "", true}}; }

    std::string Cell(int32_t row, int32_t column) {
        return Text(Object("tableRow" + std::to_string(row) + "Cell" + std::to_string(column)));
    }
    std::string Offset() { return *table->fields().Get("scrollOffset"); }

    // Gives press, move and release a frame each, where Tap queues press and release for a single
    // frame.
    void Drag(float fromY, float toY) {
        const draw::Canvas canvas = draw::Canvas::For(engine.services().display());
        Send(InputEvent::Down(canvas.WindowX(540), canvas.WindowY(fromY)));
        Send(InputEvent::Move(canvas.WindowX(540), canvas.WindowY(toY)));
        Send(InputEvent::Up(canvas.WindowX(540), canvas.WindowY(toY)));
    }

    DataTable* table = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> cells;
};

TEST_F(DataTableTest, TheHeaderNamesTheColumnsAndTheRowsFollowTheList) {
    table->Initialise(Rows(4), Columns());
    EXPECT_EQ(Text(Object("tableHeader0")), "rank");
    EXPECT_EQ(Text(Object("tableHeader2")), "score");
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(3, 1), "p3");
    EXPECT_EQ(Cell(1, 2), "37");
    // Four rows of three columns make 12 cells. A wrong count ends the test here, since front()
    // and back() need a list that isn't empty.
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells.front(), "cell 0 0 tableRow0Cell0");
    EXPECT_EQ(cells.back(), "cell 3 2 tableRow3Cell2");

    // Rows past the new count can still be found but are inactive; if they were gone, Object would
    // throw.
    table->SetData(Rows(2));
    EXPECT_TRUE(Object("tableRow1").ActiveInHierarchy());
    EXPECT_FALSE(Object("tableRow2").ActiveInHierarchy());
    EXPECT_EQ(*table->fields().Get("rowCount"), "2");
    table->SetData({});
    EXPECT_FALSE(Object("tableRow0").ActiveInHierarchy());
    EXPECT_TRUE(Object("tableHeader").ActiveInHierarchy());
}

TEST_F(DataTableTest, ATapSelectsARowByItsPlaceInTheData) {
    table->Initialise(Rows(3), Columns());
    // Rows begin at y 860, so 1010 is 150 down and falls in row 1.
    Tap(540, 1010);
    EXPECT_THAT(events, ElementsAre("select row 1"));
    EXPECT_EQ(Object("tableRow1").image->sprite, "tableRowSelected");
    EXPECT_EQ(Object("tableRow0").image->sprite, "tableRow");
}

TEST_F(DataTableTest, AHeaderSortsByItsColumnBestScoreFirstThenTheOtherWay) {
    table->Initialise(Rows(4), Columns());  // scores 0, 37, 74, 10
    // The score header: 90 + 40 + 430 + 215 from the canvas's left.
    Tap(775, 810);
    EXPECT_THAT(events, ElementsAre("select column 2", "sort 2"));
    EXPECT_EQ(Cell(0, 2), "74");
    EXPECT_EQ(Cell(3, 2), "0");
    // The top row now holds the 74 that was given at index 2, so the event says 2 and not the
    // row's place on the screen.
    Tap(540, 910);
    EXPECT_EQ(events.back(), "select row 2");
    Tap(775, 810);
    EXPECT_EQ(Cell(0, 2), "0");
    EXPECT_EQ(Cell(1, 2), "10");
    // A sort keeps the selected row selected wherever it goes.
    EXPECT_EQ(Object("tableRow3").image->sprite, "tableRowSelected");
}

TEST_F(DataTableTest, ScrollingStopsAtBothEnds) {
    table->Initialise(Rows(10), Columns());  // 1000 of rows in a view of 300
    Send(InputEvent::Wheel(540, 1000, 3.0f));
    EXPECT_EQ(Offset(), "0");
    Send(InputEvent::Pressed(Key::End));
    EXPECT_EQ(Offset(), "700");
    EXPECT_FLOAT_EQ(table->GetPosition(), 1.0f);
    Send(InputEvent::Pressed(Key::Down));
    EXPECT_EQ(Offset(), "700");
    // A page is the height of the view, 700 - 300 = 400. A wheel step is one row of 100, so the -2
    // that follows leads to 600.
    Send(InputEvent::Pressed(Key::PageUp));
    EXPECT_EQ(Offset(), "400");
    Send(InputEvent::Wheel(540, 1000, -2.0f));
    EXPECT_EQ(Offset(), "600");
    Send(InputEvent::Wheel(540, 1000, 1.0f));
    EXPECT_EQ(Offset(), "500");
    Send(InputEvent::Pressed(Key::Home));
    EXPECT_EQ(Offset(), "0");
    // A wheel turned over something else moves nothing.
    Send(InputEvent::Wheel(540, 1600, -2.0f));
    EXPECT_EQ(Offset(), "0");
}

// The arrows walk the rows one by one; past the last row shown the view
// moves a line, so every row can be reached, and past the last row of all
// the focus leaves the table.
TEST_F(DataTableTest, TheArrowsWalkEveryRowAndScrollItIntoView) {
    table->Initialise(Rows(10), Columns());
    const auto focused = [this] { return engine.FocusedItem()->object->name(); };
    Send(InputEvent::Pressed(Key::Down));  // from the header's first cell
    EXPECT_EQ(focused(), "tableRow0");
    Send(InputEvent::Pressed(Key::Down));
    Send(InputEvent::Pressed(Key::Down));
    EXPECT_EQ(focused(), "tableRow2");
    EXPECT_EQ(Offset(), "0");
    Send(InputEvent::Pressed(Key::Down));
    EXPECT_EQ(focused(), "tableRow3");
    EXPECT_EQ(Offset(), "100");
    // Six more steps reach row 9, whose foot at 1000 needs an offset of 1000 - 300 = 700.
    for (int32_t i = 0; i < 6; ++i) {
        Send(InputEvent::Pressed(Key::Down));
    }
    EXPECT_EQ(focused(), "tableRow9");
    EXPECT_EQ(Offset(), "700");
    Send(InputEvent::Pressed(Key::Down));
    EXPECT_EQ(focused(), "elsewhere");
    Send(InputEvent::Pressed(Key::Up));
    EXPECT_EQ(focused(), "tableRow9");
    Send(InputEvent::Pressed(Key::Space));
    EXPECT_THAT(events, ElementsAre("select row 9"));
}

TEST_F(DataTableTest, ATableThatFitsItsViewDoesNotScroll) {
    table->Initialise(Rows(2), Columns());
    Send(InputEvent::Pressed(Key::End));
    Send(InputEvent::Wheel(540, 1000, -5.0f));
    EXPECT_EQ(Offset(), "0");
    // 200 of rows in a view of 300 leave no scroll range, and the position is then 0.
    EXPECT_FLOAT_EQ(table->GetPosition(), 0.0f);
}

TEST_F(DataTableTest, ADragScrollsAndPressesNothingAndASlipStillTaps) {
    table->Initialise(Rows(10), Columns());
    // The rows follow the pointer: pulling up by 200 raises the offset by 200.
    Drag(1110, 910);
    EXPECT_EQ(Offset(), "200");
    EXPECT_TRUE(events.empty());
    Drag(910, 2000);  // past the top end
    EXPECT_EQ(Offset(), "0");
    Drag(1010, 1000);  // a slip of 10 pixels is a tap
    EXPECT_EQ(Offset(), "0");
    EXPECT_THAT(events, ElementsAre("select row 1"));
    // A drag that begins off the table scrolls nothing and still presses.
    Drag(1600, 1590);
    EXPECT_THAT(Pokes(), ElementsAre("poke elsewhere"));
}

TEST_F(DataTableTest, RowsScrolledOutOfTheViewTakeNoTaps) {
    table->Initialise(Rows(10), Columns());
    Tap(540, 1210);  // row 3 lies below the view
    EXPECT_TRUE(events.empty());
    // At offset 700 the view holds rows 7 to 9, and y 1110 falls in the last of them.
    Send(InputEvent::Pressed(Key::End));
    Tap(540, 1110);
    EXPECT_THAT(events, ElementsAre("select row 9"));
}

TEST_F(DataTableTest, APositionIsAPartOfTheScrollRange) {
    table->Initialise(Rows(10), Columns());
    table->SetPosition(0.5f);
    EXPECT_EQ(Offset(), "350");
    // Halfway through the range of 700 is offset 350. Nine rows have a range of 600, so 350 / 600
    // is the position that keeps the same offset.
    EXPECT_FLOAT_EQ(table->PositionForNewSize(0.5f, 10, 9), 350.0f / 600.0f);
    // A position above 1 is held to the end of the range.
    table->SetPosition(7.0f);
    EXPECT_EQ(Offset(), "700");
    table->SetData(Rows(4));
    EXPECT_EQ(Offset(), "100");  // the range shrank under it
}

}  // namespace
}  // namespace spellspin::platform
