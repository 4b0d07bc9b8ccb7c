/*
 * Tests the tree of UI objects: searching by name and by tag, visibility passed down from
 * ancestors, and taking a child out. Most tests build a small tree with Add, act on it and compare
 * the paths that PathOf gives, since names repeat within the tree. Searches run depth first and
 * include hidden objects, so the order in which children are added decides which of two namesakes
 * is found.
 */
#include "platform/scene/ui_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The parent owns the new child; the reference returned stays good for as long as that object
// lives, wherever it is moved in the tree.
UiObject& Add(UiObject& parent, const std::string& name, const std::string& tag = "") {
    UiObject& child = parent.AddChild(std::make_unique<UiObject>(name));
    child.SetTag(tag);
    return child;
}

// The path of an object from the root, so a test can tell two objects of
// the same name apart.
std::string PathOf(const UiObject* object) {
    // Lets a search that found nothing be compared as text, like any other result.
    if (object == nullptr) {
        return "null";
    }
    std::string path = object->name();
    // Climbs to the root, putting each name in front: "deep", "row/deep", "panel/row/deep",
    // "root/panel/row/deep".
    for (const UiObject* o = object->parent(); o != nullptr; o = o->parent()) {
        path = o->name() + "/" + path;
    }
    return path;
}

// root
// ├─ panel                 tag "page"
// │  ├─ row                tag "row"
// │  │  ├─ twin            tag "tile"  (hidden)
// │  │  └─ deep            tag "tile"
// │  └─ panel              tag "page"  (same name as its parent)
// ├─ twin                  tag "tile"  (a shallower twin, found only after panel's subtree)
// └─ shelf                 (hidden)
//    └─ secret             tag "row"
class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        UiObject& panel = Add(root, "panel", "page");
        UiObject& row = Add(panel, "row", "row");
        // Hidden, and yet first in depth-first order: a search that skipped hidden objects would
        // give root/twin instead.
        Add(row, "twin", "tile").SetActive(false);
        Add(row, "deep", "tile");
        Add(panel, "panel", "page");
        Add(root, "twin", "tile");
        UiObject& shelf = Add(root, "shelf");
        // Only the shelf's own flag is cleared; the secret added next keeps its own and is hidden
        // through its parent alone.
        shelf.SetActive(false);
        Add(shelf, "secret", "row");
    }

    UiObject root{"root"};
};

struct FindCase {
    std::string name;
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
    std::string sought;
    // The expected path, or "null" when nothing should be found.
    std::string path;
};

class FindTest : public TreeTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, DepthFirstEachChildBeforeItsSubtree) {
    // A path tells which of two namesakes was found, where the name alone would not.
    EXPECT_EQ(PathOf(FindIncludingInactive(root, GetParam().sought)), GetParam().path);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Names, FindTest,
    ::testing::Values(FindCase{"RootItself", "root", "root"},
                      // the deep twin in the first child's subtree wins over the shallow one
                      FindCase{"FirstSubtreeBeforeLaterSibling", "twin", "root/panel/row/twin"},
                      // a child is tested before its own children of the same name
                      FindCase{"ChildBeforeItsNamesake", "panel", "root/panel"},
                      FindCase{"Grandchild", "deep", "root/panel/row/deep"},
                      FindCase{"UnderAHiddenParent", "secret", "root/shelf/secret"},
                      FindCase{"HiddenItself", "shelf", "root/shelf"}, FindCase{"Absent", "nowhere", "null"},
                      FindCase{"NamesAreCaseSensitive", "Deep", "null"}, FindCase{"NoPrefixMatch", "pan", "null"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TreeTest, FindStartsAtTheGivenSubtree) {
    UiObject* shelf = FindIncludingInactive(root, "shelf");
    ASSERT_NE(shelf, nullptr);
    // There is a "deep" elsewhere in the tree, so null shows that the search stays below the
    // object it was given.
    EXPECT_EQ(FindIncludingInactive(*shelf, "deep"), nullptr);
    // The path still begins at the real root, because PathOf climbs past the object where the
    // search started.
    EXPECT_EQ(PathOf(FindIncludingInactive(*shelf, "secret")), "root/shelf/secret");
}

TEST_F(TreeTest, FindAllWithTagKeepsDepthFirstOrderAndHiddenObjects) {
    std::vector<std::string> tiles;
    for (UiObject* o : FindAllWithTag(root, "tile")) {
        tiles.push_back(PathOf(o));
    }
    // The twin directly under the root comes last although it is the shallowest: the panel's whole
    // subtree is gone through first.
    EXPECT_THAT(tiles, ElementsAre("root/panel/row/twin", "root/panel/row/deep", "root/twin"));

    std::vector<std::string> rows;
    for (UiObject* o : FindAllWithTag(root, "row")) {
        rows.push_back(PathOf(o));
    }
    // The second row is hidden only through its parent, and is still listed.
    EXPECT_THAT(rows, ElementsAre("root/panel/row", "root/shelf/secret"));

    EXPECT_THAT(FindAllWithTag(root, "Tile"), IsEmpty());
}

TEST_F(TreeTest, FindAllWithTagIncludesATaggedRoot) {
    // The panel carries the tag itself and so does its child of the same name; the starting object
    // must come first in the result.
    UiObject* panel = FindIncludingInactive(root, "panel");
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> pages;
    for (UiObject* o : FindAllWithTag(*panel, "page")) {
        pages.push_back(PathOf(o));
    }
    EXPECT_THAT(pages, ElementsAre("root/panel", "root/panel/panel"));
}

struct ActiveCase {
    std::string name;
    friend void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }
    bool rootActive;
    bool parentActive;
    bool selfActive;
    // The expected answer for the innermost object: true only when the three flags above are all
    // true.
    bool inHierarchy;
};

class ActiveInHierarchyTest : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(ActiveInHierarchyTest, ActiveOnlyWhenEveryAncestorIs) {
    const ActiveCase& c = GetParam();
    UiObject root("root");
    UiObject& parent = Add(root, "parent");
    UiObject& self = Add(parent, "self");
    // Set after the tree is built, so the answer has to follow changes made to ancestors later on.
    root.SetActive(c.rootActive);
    parent.SetActive(c.parentActive);
    self.SetActive(c.selfActive);
    EXPECT_EQ(self.ActiveInHierarchy(), c.inHierarchy);
    // An ancestor's flag must not alter the object's own: with only the parent hidden, this is
    // still true while ActiveInHierarchy is false.
    EXPECT_EQ(self.activeSelf(), c.selfActive);
}

// Each level is hidden once on its own, so leaving any one of them out of the check fails a case.
INSTANTIATE_TEST_SUITE_P(Flags, ActiveInHierarchyTest,
                         ::testing::Values(ActiveCase{"AllShown", true, true, true, true},
                                           ActiveCase{"SelfHidden", true, true, false, false},
                                           ActiveCase{"ParentHidden", true, false, true, false},
                                           ActiveCase{"GrandparentHidden", false, true, true, false},
                                           ActiveCase{"AllHidden", false, false, false, false}),
                         [](const auto& info) { return info.param.name; });

// Hiding the parent leaves the child's own flag alone, so showing the parent is enough and the
// child needs no call of its own.
TEST(UiObjectTest, ShowingTheParentAgainShowsTheChild) {
    UiObject root("root");
    UiObject& child = Add(root, "child");
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(UiObjectTest, RemoveChildHandsOverTheSubtreeAndKeepsSiblingOrder) {
    UiObject root("root");
    Add(root, "a");
    UiObject& b = Add(root, "b");
    Add(b, "b1");
    Add(root, "c");

    // Ownership passes to `removed`, which keeps the object alive, so the reference `b` can still
    // be used below.
    std::unique_ptr<UiObject> removed = root.RemoveChild(b);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed.get(), &b);
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(FindIncludingInactive(root, "b1"), nullptr);
    // The path now starts at b, since its link to the old parent is gone, while b1 has stayed
    // under it.
    EXPECT_EQ(PathOf(FindIncludingInactive(*removed, "b1")), "b/b1");
    // Must hold before the two lines below may index the list.
    ASSERT_EQ(root.children().size(), 2u);
    EXPECT_EQ(root.children()[0]->name(), "a");
    EXPECT_EQ(root.children()[1]->name(), "c");
}

TEST(UiObjectTest, RemoveChildOfAnotherParentGivesNull) {
    UiObject root("root");
    UiObject& a = Add(root, "a");
    UiObject& grandchild = Add(a, "grandchild");
    // Only direct children can be removed: the grandchild is in the subtree, but the call gives
    // null and leaves it with its own parent.
    EXPECT_EQ(root.RemoveChild(grandchild), nullptr);
    EXPECT_EQ(grandchild.parent(), &a);
    EXPECT_EQ(a.children().size(), 1u);
}

}  // namespace
}  // namespace spellspin::platform
