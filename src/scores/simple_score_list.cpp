/*
 * Puts the local high scores into a fixed set of row objects. Load must run before Start: it
 * resolves the row names to ScoreItem pointers, which Start hides and then fills in the order the
 * manager returns the entries.
 */
#include "scores/simple_score_list.h"

#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"
#include "scores/high_score_manager.h"
#include "scores/score_item.h"

namespace spellspin::scores {

SimpleScoreList::SimpleScoreList(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("scoreItems", &scoreItemNames_);
    fields().Add("numScores", &numScores);
}

void SimpleScoreList::Load() {
    for (const std::string& name : scoreItemNames_) {
        auto* item = platform::Screen::BehaviourOn<ScoreItem>(&Require(name));
        if (item == nullptr) {
            throw platform::LoadError(screen().file() + ": object \"" + name + "\" has no ScoreItem");
        }
        scoreItems.push_back(item);
    }
}

void SimpleScoreList::Start() {
    const std::vector<Scores> list = HighScoreManager::Instance(services()).GetHighScore();
    for (ScoreItem* item : scoreItems) {
        item->object().SetActive(false);
    }
    for (const Scores& entry : list) {
        // numScores is both the index of the next row and the number shown so far, so index 0 gets
        // rank 1; entries beyond the last row are left out.
        if (numScores >= static_cast<int32_t>(scoreItems.size())) {
            break;
        }
        scoreItems[static_cast<std::size_t>(numScores)]->Show(numScores + 1, entry.name, entry.score);
        ++numScores;
    }
}

}  // namespace spellspin::scores
