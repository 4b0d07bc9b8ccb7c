/*
 * Checks MyUtil's search for an object by name in a screen's tree, inactive objects included. Each
 * test opens a layout through the fixture, then searches either the whole screen or the
 * descendants of one object. Several objects share a name on purpose, with tags to tell which of
 * them was found first.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/screens/my_util.h"

namespace spellspin::platform {
namespace {

class MyUtilTest : public testing::EngineFixture {};

TEST_F(MyUtilTest, EachChildIsTestedBeforeItsSubtreeHiddenOnesIncluded) {
    Screen& screen = OpenLayout(R"({"objects": [
        {"name": "a", "children": [{"name": "x", "children": [{"name": "target", "tag": "deep"}]},
                                   {"name": "target", "tag": "second child", "active": false}]},
        {"name": "target", "tag": "root"},
        {"name": "Case"}]})");
    // The search goes depth first: a, x, then the target below x. It therefore ends at "deep"
    // before it reaches a's inactive second child or the root-level target.
    UiObject* found = MyUtil::FindIncludingInactive(&screen, "target");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag(), "deep");
    UiObject& a = Object("a");
    EXPECT_EQ(MyUtil::FindInChildrenIncludingInactive(a, "target")->tag(), "deep");
    // The parent of a's second child is a itself, so this searches below a again and must give the
    // very same object as its first child.
    EXPECT_EQ(MyUtil::FindInChildrenIncludingInactive(*a.children()[1]->parent(), "x"), a.children()[0].get());
}

TEST_F(MyUtilTest, NamesCompareExactlyAndNothingIsFoundWithoutAScreen) {
    Screen& screen = OpenLayout(R"({"objects": [{"name": "Case", "children": [{"name": "inner"}]}]})");
    EXPECT_EQ(MyUtil::FindIncludingInactive(&screen, "case"), nullptr);
    EXPECT_EQ(MyUtil::FindIncludingInactive(&screen, "Case")->name(), "Case");
    EXPECT_EQ(MyUtil::FindIncludingInactive(nullptr, "Case"), nullptr);
    // The object itself is not among its descendants.
    EXPECT_EQ(MyUtil::FindInChildrenIncludingInactive(Object("Case"), "Case"), nullptr);
    EXPECT_EQ(MyUtil::FindInChildrenIncludingInactive(Object("Case"), "inner")->name(), "inner");
}

TEST_F(MyUtilTest, TheRootOfTheTreeIsNoObjectOfTheScreen) {
    Screen& screen = OpenLayout(R"({"objects": [{"name": "only"}]})");
    EXPECT_EQ(MyUtil::FindIncludingInactive(&screen, screen.root().name()), nullptr);
}

}  // namespace
}  // namespace spellspin::platform
