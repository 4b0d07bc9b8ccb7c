#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/components.h"

namespace spellspin::platform {

class UiObject;

struct ChartBar {
    int32_t value = 0;
    // Drawn in the look's second colour (the daily games of a chart of games).
    bool other = false;
    // Drawn in the look's marked colour, above `other` (the best game).
    bool marked = false;
};

struct BarChartLook {
    std::string sprite;
    Color plain;
    Color other;
    Color marked;
    // Between two bars, in reference pixels.
    float gap = 4.0f;
    // The height of a bar of 0 or less, so every bar's place shows.
    float least = 4.0f;
};

// Draws `bars` inside `chart` as images, from its left edge in `slots` equal
// places across its width (or one place a bar, when there are more bars),
// standing on its bottom edge, the tallest reaching its top. The bars are
// children named "<chart>_bar_<n>" (n from 1), made once and reused; those a
// shorter chart does not need are hidden.
void LayOutBarChart(UiObject& chart, const std::vector<ChartBar>& bars, std::size_t slots,
                    const BarChartLook& look);

}  // namespace spellspin::platform
