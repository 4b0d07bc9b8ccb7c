/*
 * Checks lookup by name on small inline layouts, both over a whole screen and below one object.
 * Same-named objects are told apart by tag or address, so the tests pin down the search order as
 * well as the result.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/screens/object_lookup.h"

namespace spellspin::platform {
namespace {

class ObjectLookupTest : public testing::EngineFixture {};

TEST_F(ObjectLookupTest, EachChildIsTestedBeforeItsSubtreeHiddenOnesIncluded) {
    Screen& screen = OpenLayout(R"({"objects": [
        {"name": "a", "children": [{"name": "x", "children": [{"name": "target", "tag": "deep"}]},
                                   {"name": "target", "tag": "second child", "active": false}]},
        {"name": "target", "tag": "root"},
        {"name": "Case"}]})");
    // Three objects share this name. Depth first, x's child "deep" is met before the hidden
    // sibling of x and before the root one; a search level by level would give "root".
    UiObject* found = ObjectLookup::FindIncludingInactive(&screen, "target");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag(), "deep");
    UiObject& a = Object("a");
    EXPECT_EQ(ObjectLookup::FindInChildrenIncludingInactive(a, "target")->tag(), "deep");
    // The parent of a's second child is a itself, so this searches below a again.
    EXPECT_EQ(ObjectLookup::FindInChildrenIncludingInactive(*a.children()[1]->parent(), "x"), a.children()[0].get());
}

TEST_F(ObjectLookupTest, NamesCompareExactlyAndNothingIsFoundWithoutAScreen) {
    Screen& screen = OpenLayout(R"({"objects": [{"name": "Case", "children": [{"name": "inner"}]}]})");
    EXPECT_EQ(ObjectLookup::FindIncludingInactive(&screen, "case"), nullptr);
    EXPECT_EQ(ObjectLookup::FindIncludingInactive(&screen, "Case")->name(), "Case");
    EXPECT_EQ(ObjectLookup::FindIncludingInactive(nullptr, "Case"), nullptr);
    // The object itself is not among its descendants.
    EXPECT_EQ(ObjectLookup::FindInChildrenIncludingInactive(Object("Case"), "Case"), nullptr);
    EXPECT_EQ(ObjectLookup::FindInChildrenIncludingInactive(Object("Case"), "inner")->name(), "inner");
}

TEST_F(ObjectLookupTest, TheRootOfTheTreeIsNoObjectOfTheScreen) {
    Screen& screen = OpenLayout(R"({"objects": [{"name": "only"}]})");
    // Whatever name the tree's root carries, searching for it finds nothing.
    EXPECT_EQ(ObjectLookup::FindIncludingInactive(&screen, screen.root().name()), nullptr);
}

}  // namespace
}  // namespace spellspin::platform
