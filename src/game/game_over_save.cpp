/*
 * Stores the shown score under the typed name and leads away from the page. The name input's
 * interactable flag doubles as the mark of a finished save: SaveScoreOffline clears it, and both
 * that method and resetField stop when they find it cleared.
 */
#include "contracts/decimal.h"
#include "contracts/settings_keys.h"
#include "game/game_over_page.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "scores/high_score_manager.h"

namespace spellspin::game {

namespace keys = contracts::keys;

inline constexpr platform::Color kRefusedName{1.0f, 0.2f, 0.2f, 0.7f};
inline constexpr float kSavedAlpha = 0.5f;

void GameOverPage::SaveScoreOffline() {
    // A second tap after a save ends here, so the same result does not enter the list twice.
    if (!nameInput->input || !nameInput->input->interactable) {
        return;
    }
    const std::string name = nameInput->input->text;
    // The input stays usable and takes the focus, so the player can type at once; the first change
    // of text lets Update remove the red.
    if (name.empty()) {
        platform::SetImageColor(*nameInput, kRefusedName);
        nameInput->input->focused = true;
        return;
    }
    // The score is read back from the label, so the label must hold a plain whole number. If it
    // does not, nothing is locked or dimmed.
    const auto score = contracts::ParseDecimalInt32(platform::Text(*scoreText));
    if (!score) {
        log().Warn("the score shown is not a whole number, so it was not stored in the local list");
        return;
    }
    highScoreManager->SaveHighScore(name, *score);
    nameInput->input->interactable = false;
    nameInput->input->focused = false;
    if (saveOfflineButton->button) {
        saveOfflineButton->button->interactable = false;
    }
    // Only the alpha changes; the colour the field had is kept.
    platform::SetImageColor(*nameInput, platform::ImageColor(*nameInput).WithAlpha(kSavedAlpha));
    if (saveOfflineText->label) {
        saveOfflineText->label->color = saveOfflineText->label->color.WithAlpha(kSavedAlpha);
    }
}

// Only the red of a refused save is undone: a saved field stays dimmed, even
// when its text changed in the frame of the save.
void GameOverPage::resetField() {
    if (nameInput->input && !nameInput->input->interactable) {
        return;
    }
    platform::SetImageColor(*nameInput, platform::kWhite);
}

void GameOverPage::NewGame() { screen().Open("Game"); }

void GameOverPage::GoToMenu() {
    // NewGame leaves this flag as it is; only the ways to the menu clear it.
    store().SetInt(keys::kDailyGameMode, 0);
    screen().Open("MainMenu");
}

}  // namespace spellspin::game
