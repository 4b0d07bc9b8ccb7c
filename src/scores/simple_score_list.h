#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {

class ScoreItem;

// The simple list view of the local high scores: one row object per entry,
// best first, the other rows hidden.
class SimpleScoreList final : public platform::Behaviour {
public:
    SimpleScoreList(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "HighScoreTest";

    void Load() override;
    void Start() override;

private:
    // The rows by object name, as the layout lists them.
    std::vector<std::string> scoreItemNames_;
    std::vector<ScoreItem*> scoreItems;
    int32_t numScores = 0;
};

}  // namespace spellspin::scores
