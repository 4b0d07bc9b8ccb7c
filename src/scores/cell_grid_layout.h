#pragma once

#include <string_view>
#include <vector>

#include "platform/widgets/layout_group.h"
#include "scores/cell_grid.h"

namespace spellspin::scores {

// A layout group that arranges its children in rows and columns by the
// grid arithmetic. The horizontal input step does the whole pass.
class CellGridLayout final : public platform::LayoutGroup {
public:
    CellGridLayout(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "MonsterGridLayout";

protected:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    CellGrid grid_;
    // The messages of the last pass: a rebuild runs every frame, and a
    // fault that lasts is worth one log line, not sixty a second.
    std::vector<GridMessage> lastMessages_;
};

}  // namespace spellspin::scores
