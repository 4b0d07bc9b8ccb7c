/*
 * Once, at start, turns a share of the display's width into a square cell size and lays the grid
 * out again with it; an object without a grid is left alone with a warning.
 */
#include "game/effects/scale_grid.h"

#include <cmath>

#include "platform/device/display.h"
#include "platform/log/log.h"
#include "platform/scene/grid_layout.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

ScaleGrid::ScaleGrid(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("widthPercentage", &widthPercentage);
}

// At a share of 0.25, a width of 1082 gives 270.5 and so 270, while 1086 gives 271.5 and so 272.
int32_t ScaleGrid::CellSide(int32_t viewWidth, float widthPercentage) {
    // std::nearbyint follows the default rounding mode, ties to even.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(viewWidth) * static_cast<double>(widthPercentage)));
}

void ScaleGrid::Start() {
    if (!object().grid) {
        log().Warn("ScaleGrid on \"" + object().name() + "\" finds no grid to size");
        return;
    }
    const auto side = static_cast<float>(CellSide(services().display().width, widthPercentage));
    object().grid->cellWidth = side;
    object().grid->cellHeight = side;
    platform::ApplyGridLayouts(object());
}

}  // namespace spellspin::game
