/*
 * Lays a row of bars out under a chart object, finding each bar by its name so that repeated calls
 * reuse the same children. Heights are shares of the largest value, and positions are relative to
 * the chart's centre with y growing downwards.
 */
#include "platform/widgets/bar_chart.h"

#include <algorithm>
#include <memory>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

namespace {

UiObject& Bar(UiObject& chart, std::size_t index) {
    const std::string name = chart.name() + "_bar_" + std::to_string(index + 1);
    if (UiObject* bar = FindInChildrenIncludingInactive(chart, name)) {
        return *bar;
    }
    auto bar = std::make_unique<UiObject>(name);
    bar->image = Image{};
    return chart.AddChild(std::move(bar));
}

}  // namespace

void LayOutBarChart(UiObject& chart, const std::vector<ChartBar>& bars, std::size_t slots,
                    const BarChartLook& look) {
    // Starting at 1 keeps the division below valid when the list is empty or no value is positive.
    int32_t tallest = 1;
    for (const ChartBar& bar : bars) {
        tallest = std::max(tallest, bar.value);
    }
    const float count = static_cast<float>(std::max({bars.size(), slots, std::size_t{1}}));
    // A chart 100 wide with 5 places and a gap of 4 gives bars of (100 - 16) / 5 = 16.8.
    const float width = std::max(1.0f, (chart.rect.width - look.gap * (count - 1.0f)) / count);
    const float bottom = chart.rect.height / 2.0f;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        UiObject& bar = Bar(chart, i);
        const float share = static_cast<float>(std::max(bars[i].value, 0)) / static_cast<float>(tallest);
        const float height = std::max(look.least, share * chart.rect.height);
        bar.rect.width = width;
        bar.rect.height = height;
        bar.rect.x = -chart.rect.width / 2.0f + width / 2.0f + static_cast<float>(i) * (width + look.gap);
        bar.rect.y = bottom - height / 2.0f;
        bar.image->sprite = look.sprite;
        bar.image->color = bars[i].marked ? look.marked : bars[i].other ? look.other : look.plain;
        bar.SetActive(true);
    }
    // Bars are made in number order without holes, so the first missing name ends the search.
    for (std::size_t i = bars.size();; ++i) {
        UiObject* unused = FindInChildrenIncludingInactive(chart, chart.name() + "_bar_" + std::to_string(i + 1));
        if (unused == nullptr) {
            break;
        }
        unused->SetActive(false);
    }
}

}  // namespace spellspin::platform
