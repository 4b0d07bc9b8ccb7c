#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::game {

// Gives the grid on its object square cells, a share of the view's width.
class ScaleGrid final : public platform::Behaviour {
public:
    ScaleGrid(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "ScaleGrid";
    void Start() override;

    // The cell side for a view width: the nearest integer, halves to the even one.
    static int32_t CellSide(int32_t viewWidth, float widthPercentage);

private:
    float widthPercentage = 0.25f;
};

}  // namespace spellspin::game
