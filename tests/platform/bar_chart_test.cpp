/*
 * Checks how a bar chart is laid out as child objects of a chart. Heights are scaled to the
 * tallest value, and the places share the width with gaps between them. A second layout of the
 * same chart reuses its bars and hides those left over.
 */
#include "platform/widgets/bar_chart.h"

#include <gtest/gtest.h>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {
namespace {

// Three different colours, so that a mix-up shows; 10 is the gap between places and 4 the least
// height of a bar.
const BarChartLook kLook{"chartBar", {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, 10.0f, 4.0f};

// Bars are numbered from 1. Inactive ones are searched too, so a hidden bar can still be examined.
UiObject& BarOf(UiObject& chart, int n) {
    UiObject* bar = FindInChildrenIncludingInactive(chart, "chart_bar_" + std::to_string(n));
    EXPECT_NE(bar, nullptr) << n;
    return *bar;
}

TEST(BarChartTest, BarsStandOnTheBottomScaledToTheTallest) {
    UiObject chart("chart");
    chart.rect = {0, 0, 0, 400, 200};
    LayOutBarChart(chart, {{50}, {100, true}, {0, false, true}, {-5}}, 4, kLook);

    // Four places of (400 - 3 x 10) / 4 = 92.5 from the left edge.
    const Rect& first = BarOf(chart, 1).rect;
    EXPECT_FLOAT_EQ(first.width, 92.5f);
    // x is the bar's middle, measured from the chart's centre: half of 400 to the left, then half
    // a bar back.
    EXPECT_FLOAT_EQ(first.x, -200.0f + 46.25f);
    EXPECT_FLOAT_EQ(first.height, 100.0f);
    // y is the middle too and grows downwards: 50 + 100 / 2 = 100, the bottom of a chart 200 high.
    EXPECT_FLOAT_EQ(first.y + first.height / 2, 100.0f);
    EXPECT_FLOAT_EQ(BarOf(chart, 2).rect.height, 200.0f);
    EXPECT_FLOAT_EQ(BarOf(chart, 2).rect.x, -200.0f + 46.25f + 102.5f);
    // A bar of nothing, or less, keeps a sliver.
    EXPECT_FLOAT_EQ(BarOf(chart, 3).rect.height, 4.0f);
    EXPECT_FLOAT_EQ(BarOf(chart, 4).rect.height, 4.0f);

    EXPECT_EQ(BarOf(chart, 1).image->color, kLook.plain);
    EXPECT_EQ(BarOf(chart, 2).image->color, kLook.other);
    EXPECT_EQ(BarOf(chart, 3).image->color, kLook.marked);
    EXPECT_EQ(BarOf(chart, 1).image->sprite, "chartBar");
}

TEST(BarChartTest, ABarLessOnRedrawIsHiddenAndTheRestReused) {
    UiObject chart("chart");
    chart.rect = {0, 0, 0, 300, 100};
    LayOutBarChart(chart, {{1}, {2}, {3}}, 30, kLook);
    UiObject* first = &BarOf(chart, 1);
    LayOutBarChart(chart, {{3}}, 30, kLook);
    EXPECT_EQ(&BarOf(chart, 1), first);
    // Surplus bars stay as children, hidden and ready for a later layout.
    EXPECT_EQ(chart.children().size(), 3u);
    EXPECT_TRUE(BarOf(chart, 1).activeSelf());
    EXPECT_FALSE(BarOf(chart, 2).activeSelf());
    EXPECT_FALSE(BarOf(chart, 3).activeSelf());
    // More bars than places: each gets a place of its own.
    LayOutBarChart(chart, {{1}, {1}, {1}, {1}}, 2, kLook);
    EXPECT_FLOAT_EQ(BarOf(chart, 1).rect.width, (300.0f - 30.0f) / 4.0f);
}

}  // namespace
}  // namespace spellspin::platform
