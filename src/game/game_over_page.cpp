/*
 * Ties the page to its scene. The constructor only registers names, so that fields and operations
 * can be reached by text. Load then looks up the scene objects and the local score list, which the
 * other methods use without a null check, so it has to run before Update or a button. Update
 * compares the name input with the text it last saw and passes a change on to the display and to
 * resetField.
 */
#include "game/game_over_page.h"

#include <initializer_list>
#include <utility>

#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "scores/high_score_manager.h"

namespace spellspin::game {

using platform::UiObject;

GameOverPage::GameOverPage(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    RegisterFields();
    RegisterOperations();
    RegisterSharing();
}

void GameOverPage::RegisterOperations() {
    // "Back" and "GoToMenu" share one method, so leaving either way also clears the daily mode
    // flag.
    AddOperations<GameOverPage>({
        {"NewGame", &GameOverPage::NewGame},
        {"GoToMenu", &GameOverPage::GoToMenu},
        {"Back", &GameOverPage::GoToMenu},
        {"SaveScoreOffline", &GameOverPage::SaveScoreOffline},
        {"resetField", &GameOverPage::resetField},
        {"UpdateJewels", &GameOverPage::UpdateJewels},
        {"UpdateTrophies", &GameOverPage::UpdateTrophies},
        {"GetHighScore", &GameOverPage::GetHighScore},
        {"UpdateScore", &GameOverPage::UpdateScore},
    });
}

void GameOverPage::RegisterFields() {
    auto& f = fields();
    // The table holds the addresses of the members, not their values: the pointers are still null
    // while the constructor runs.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, UiObject**>>{
             {"titleText", &titleText},
             {"scoreText", &scoreText},
             {"wordsText", &wordsText},
             {"scoreSubText", &scoreSubText},
             {"inputObject", &inputObject},
             {"nameInput", &nameInput},
             {"nameInputText", &nameInputText},
             {"saveOfflineButton", &saveOfflineButton},
             {"saveOfflineText", &saveOfflineText},
             {"gameJewelsText", &gameJewelsText},
             {"textLeft", &textLeft},
             {"iconLeft", &iconLeft},
             {"jewelsText", &jewelsText},
             {"textRight", &textRight},
             {"iconRight", &iconRight},
         }) {
        f.Add(name, field);
    }
    // These two are strings, so they cannot go through the table of object pointers above.
    f.Add("jewelSprite", &jewelSprite);
    f.Add("trophySprite", &trophySprite);
}

void GameOverPage::Load() {
    // Require returns a reference, so each pointer listed here is set once the loop has ended.
    for (auto [field, name] : std::initializer_list<std::pair<UiObject**, const char*>>{
             {&titleText, "titleText"},
             {&scoreText, "scoreText"},
             {&wordsText, "wordsText"},
             {&scoreSubText, "scoreSubText"},
             {&inputObject, "inputObject"},
             {&nameInput, "nameInput"},
             {&nameInputText, "nameInputText"},
             {&saveOfflineButton, "saveOfflineButton"},
             {&saveOfflineText, "saveOfflineText"},
             {&gameJewelsText, "gameJewelsText"},
             {&textLeft, "textLeft"},
             {&iconLeft, "iconLeft"},
             {&jewelsText, "jewelsText"},
             {&textRight, "textRight"},
             {&iconRight, "iconRight"},
             {&notSavedText, "notSavedText"},
         }) {
        *field = &Require(name);
    }
    LoadSharing();
    // The page keeps just the address of the list manager; SaveScoreOffline stores through it.
    highScoreManager = &scores::HighScoreManager::Instance(services());
}

void GameOverPage::Update() {
    // An object without an input component counts as empty text.
    const std::string typed = nameInput->input ? nameInput->input->text : std::string{};
    // Acting only on a change keeps the red of a refused save visible. After a save with an empty
    // name both texts are "", so the red stays until a first letter makes them differ.
    if (typed != typedName_) {
        typedName_ = typed;
        platform::SetText(*nameInputText, typed);
        resetField();
    }
}

}  // namespace spellspin::game
