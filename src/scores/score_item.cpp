/*
 * Finds a row's three labels by the row's own name and fills them in on request.
 */
#include "scores/score_item.h"

#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::scores {

ScoreItem::ScoreItem(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("rankText", &rankText);
    fields().Add("nameText", &nameText);
    fields().Add("scoreText", &scoreText);
}

void ScoreItem::Load() {
    // A row object named "row1" needs "row1Rank", "row1Name" and "row1Score". Show uses these
    // pointers untested, so Load must come first.
    rankText = &Require(object().name() + "Rank");
    nameText = &Require(object().name() + "Name");
    scoreText = &Require(object().name() + "Score");
}

void ScoreItem::Show(int32_t rank, const std::string& name, int32_t score) {
    object().SetActive(true);
    platform::SetText(*rankText, std::to_string(rank));
    platform::SetText(*nameText, name);
    platform::SetText(*scoreText, std::to_string(score));
}

}  // namespace spellspin::scores
