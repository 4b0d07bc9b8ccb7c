#pragma once

#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {

// One row of the simple high-score list: its rank, name and score labels,
// the children named after the row with "Rank", "Name" and "Score".
class ScoreItem final : public platform::Behaviour {
public:
    ScoreItem(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "ScoreItem";

    void Load() override;
    void Show(int32_t rank, const std::string& name, int32_t score);

private:
    platform::UiObject* rankText = nullptr;
    platform::UiObject* nameText = nullptr;
    platform::UiObject* scoreText = nullptr;
};

}  // namespace spellspin::scores
