/*
 * Checks which parts of a window are painted again between two frames. A frame is a list of items
 * in drawing order, each with its object, a number for its look and its box. Comparing two lists
 * gives either the boxes to repaint or the order to paint the whole window, as when items change
 * places or a large share of the window differs.
 */
#include "platform/draw/changed_areas.h"

#include <gtest/gtest.h>

#include <array>

namespace spellspin::platform::draw {
namespace {

// Stand-ins for objects: only their addresses are read.
std::array<int, 4> owners{};
// n must be from 0 to 3, as the index is not checked.
const UiObject* Owner(int n) { return reinterpret_cast<const UiObject*>(&owners[static_cast<std::size_t>(n)]); }

const Box kWindow{0.0f, 0.0f, 1000.0f, 2000.0f};

TEST(ChangedAreas, RepaintsOnlyWhereAnItemChangedCameOrWent) {
    const std::vector<PaintedItem> before = {
        {Owner(0), 1, {0.0f, 0.0f, 1000.0f, 2000.0f}},
        {Owner(1), 2, {10.0f, 10.0f, 100.0f, 50.0f}},
        {Owner(2), 3, {500.0f, 900.0f, 80.0f, 80.0f}},
    };
    struct Case {
        const char* name;
        std::vector<PaintedItem> now;
        // The comparison below covers the order too: for a moved item, the old box comes before
        // the new one.
        std::vector<Box> boxes;
    };
    // In the overlap case the old box spans x 10 to 110 and the new one 10.5 to 110.5. Joined and
    // rounded outwards that is 10 to 111, so 101 wide, and likewise 51 high. In the last case, 950
    // + 80 passes the window's right edge at 1000, which leaves 50.
    const Case cases[] = {
        {"nothing changed", before, {}},
        {"a look changed in place",
         {before[0], {Owner(1), 7, {10.0f, 10.0f, 100.0f, 50.0f}}, before[2]},
         {{10.0f, 10.0f, 100.0f, 50.0f}}},
        {"an item moved: its old place and its new one",
         {before[0], before[1], {Owner(2), 3, {500.0f, 1200.0f, 80.0f, 80.0f}}},
         {{500.0f, 900.0f, 80.0f, 80.0f}, {500.0f, 1200.0f, 80.0f, 80.0f}}},
        {"an item went", {before[0], before[2]}, {{10.0f, 10.0f, 100.0f, 50.0f}}},
        {"an item came", {before[0], before[1], before[2], {Owner(3), 9, {300.0f, 300.0f, 20.0f, 20.0f}}},
         {{300.0f, 300.0f, 20.0f, 20.0f}}},
        {"boxes that overlap become one, out to whole pixels",
         {before[0], {Owner(1), 7, {10.5f, 10.5f, 100.0f, 50.0f}}, before[2]},
         {{10.0f, 10.0f, 101.0f, 51.0f}}},
        {"what lies outside the window is not painted",
         {before[0], before[1], {Owner(2), 4, {950.0f, 1950.0f, 80.0f, 80.0f}}},
         {{500.0f, 900.0f, 80.0f, 80.0f}, {950.0f, 1950.0f, 50.0f, 50.0f}}},
    };
    for (const Case& c : cases) {
        const Repaint repaint = ChangedAreas(before, c.now, kWindow);
        EXPECT_FALSE(repaint.whole) << c.name;
        EXPECT_EQ(repaint.boxes, c.boxes) << c.name;
    }
}

TEST(ChangedAreas, PaintsWholeWhenTheOrderChangesOrMostOfTheWindowChanged) {
    // The two boxes share x 50 to 110 and y 20 to 60, so a swap changes pixels there although
    // neither item changed.
    const std::vector<PaintedItem> before = {
        {Owner(1), 2, {10.0f, 10.0f, 100.0f, 50.0f}},
        {Owner(2), 3, {50.0f, 20.0f, 100.0f, 50.0f}},
    };
    // Two items that overlap, drawn the other way round: which covers which changed.
    EXPECT_TRUE(ChangedAreas(before, {before[1], before[0]}, kWindow).whole);
    // The background changed: more than half the window.
    const std::vector<PaintedItem> wide = {{Owner(0), 1, {0.0f, 0.0f, 1000.0f, 1200.0f}}, before[0]};
    // The background covers 1200 of the window's 2000 rows, which is 60 percent.
    EXPECT_TRUE(ChangedAreas(wide, {{Owner(0), 5, {0.0f, 0.0f, 1000.0f, 1200.0f}}, before[0]}, kWindow).whole);
}

TEST(ChangedAreas, MatchesAnObjectDrawnTwiceOccurrenceByOccurrence) {
    // The focused control and its ring are two items of one object.
    const std::vector<PaintedItem> before = {
        {Owner(1), 2, {10.0f, 10.0f, 100.0f, 50.0f}},
        {Owner(1), 8, {6.0f, 6.0f, 108.0f, 58.0f}},
    };
    // Matching by object alone could pair the ring with the control, and two equal frames would
    // then seem to differ.
    EXPECT_TRUE(ChangedAreas(before, before, kWindow).boxes.empty());
    const Repaint ringGone = ChangedAreas(before, {before[0]}, kWindow);
    EXPECT_FALSE(ringGone.whole);
    // The ring's box reaches 4 pixels past the control on each side, so this one box covers both.
    EXPECT_EQ(ringGone.boxes, (std::vector<Box>{{6.0f, 6.0f, 108.0f, 58.0f}}));
}

}  // namespace
}  // namespace spellspin::platform::draw
