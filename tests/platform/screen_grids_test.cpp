#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform {
namespace {

// The screen remembers where its grids are; objects copied in or removed
// after the first update must still be laid out, and a removed grid must
// not be touched again.
class ScreenGridsTest : public testing::EngineFixture {};

constexpr const char* kShelf = R"({"objects": [
    {"name": "shelf"},
    {"name": "rack", "active": false, "grid": {"columns": 2, "cell": [100, 50], "spacing": [10, 20]},
     "children": [{"name": "left"}, {"name": "right"}]}]})";

TEST_F(ScreenGridsTest, AGridCopiedInAfterTheFirstUpdateIsLaidOut) {
    Screen& screen = OpenLayout(kShelf);
    engine.RunFrame(16'667);

    UiObject& copy = screen.Instantiate(Object("rack"), Object("shelf"));
    // The copy's children come placed as the template's are; one column
    // tells its own layout from theirs.
    copy.grid->columns = 1;
    engine.RunFrame(16'667);

    // two cells of 50 in a column with 20 between: centred at -35 and 35
    EXPECT_FLOAT_EQ(copy.children()[0]->rect.x, 0.0f);
    EXPECT_FLOAT_EQ(copy.children()[0]->rect.y, -35.0f);
    EXPECT_FLOAT_EQ(copy.children()[1]->rect.y, 35.0f);
    EXPECT_FLOAT_EQ(copy.children()[1]->rect.width, 100.0f);
}

TEST_F(ScreenGridsTest, AChildShownOrHiddenBetweenUpdatesMovesTheOthers) {
    OpenLayout(kShelf);
    UiObject& rack = Object("rack");
    engine.RunFrame(16'667);
    EXPECT_FLOAT_EQ(Object("right").rect.x, 55.0f);

    Object("left").SetActive(false);
    engine.RunFrame(16'667);
    EXPECT_FLOAT_EQ(Object("right").rect.x, 0.0f);
    EXPECT_EQ(rack.children().size(), 2u);
}

TEST_F(ScreenGridsTest, ARemovedGridIsForgotten) {
    Screen& screen = OpenLayout(kShelf);
    UiObject& copy = screen.Instantiate(Object("rack"), Object("shelf"));
    engine.RunFrame(16'667);

    screen.DestroyLater(copy);
    // The sanitizers catch a grid laid out after it was freed.
    engine.RunFrame(16'667);
    engine.RunFrame(16'667);
    EXPECT_EQ(Object("shelf").children().size(), 0u);
}

}  // namespace
}  // namespace spellspin::platform
