#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/menu_language.h"
#include "platform/dialogs/dialogs.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;
using platform::UiObject;

void MainMenuController::CheckProMode() {
    proMode = StoreFlag(keys::kProMode);
    if (proMode) {
        EnableProUI();
    } else {
        DisableProUI();
    }
}

void MainMenuController::SetModeLabels(bool hard) {
    if (const auto labels = DifficultyModeLabels(store().GetInt(keys::kLang), hard)) {
        platform::SetText(*menuButtonOfflinePracticeText, labels->first);
        platform::SetText(*menuButtonDailySoloText, labels->second);
    }
}

void MainMenuController::EnableProUI() {
    store().SetInt(keys::kProMode, 1);
    logoProObject->SetActive(true);
    SetSprite(logoTopImage, "hardSprite");
    SetSprite(settingsHardImage, "hardSprite");
    SetOpacity(settingsProImage, 1.0f);
    SetModeLabels(true);
    dailyIcon->SetActive(true);
    SetSprite(footerProImage, "footerProSprite");
    SetSprite(jewelThemesImage, "blueJewelSprite");
    SetSprite(jewelThemesImage2, "blueJewelSprite");
    SetInteractable(dailySoloButton, StoreFlag(keys::kLoggedIn));
}

// The mirror of the hard look, so that switching to easy while the menu is
// open takes the badge, the daily icon and the hard footer away again.
void MainMenuController::DisableProUI() {
    logoProObject->SetActive(false);
    SetSprite(logoTopImage, "easySprite");
    SetSprite(settingsHardImage, "easySprite");
    SetModeLabels(false);
    SetOpacity(settingsProImage, 1.0f);
    dailyIcon->SetActive(false);
    SetSprite(footerProImage, "footerNotProSprite");
    SetSprite(jewelThemesImage, "jewelSprite");
    SetSprite(jewelThemesImage2, "jewelSprite");
    // The practice game it starts in easy difficulty needs no network, so
    // the dimming a lost network gave the daily button goes at once.
    SetInteractable(dailySoloButton, true);
    SetEnabled(dailySoloButton, true);
    SetOpacity(dailySoloImg, 1.0f);
}

void MainMenuController::SettingsProPressed() {
    if (proMode) {
        proMode = false;
        store().SetInt(keys::kProMode, 0);
        DisableProUI();
    } else {
        proMode = true;
        store().SetInt(keys::kProMode, 1);
        EnableProUI();
    }
    ApplyCounterRule();
}

// The question is asked once per installation: "firstrun" is written as it
// opens, so a program closed before the answer stays easy and never asks
// again.
void MainMenuController::CheckFirstTime() {
    if (store().Has(keys::kFirstRun)) {
        return;
    }
    platform::Dialog question{"first run", "choose difficulty level", {}};
    question.buttons.push_back({"easy", [this] {
                                    proMode = false;
                                    store().SetInt(keys::kProMode, 0);
                                    DisableProUI();
                                }});
    question.buttons.push_back({"hard", [this] {
                                    proMode = true;
                                    store().SetInt(keys::kProMode, 1);
                                    EnableProUI();
                                }});
    services().Get<platform::Dialogs>().Show(*this, std::move(question));
    store().SetInt(keys::kFirstRun, 1);
    // A new player's first game teaches the board.
    store().SetInt(keys::kGuidePending, 1);
}

// The account, the language and the owned themes stay as they are.
void MainMenuController::ResetSettings() {
    proMode = false;
    store().SetInt(keys::kProMode, 0);
    DisableProUI();
    volume = true;
    SetSprite(volumeImage, "volumeOnImage");
    store().SetInt(keys::kVolume, 1);
    store().SetText(keys::kJewels, "0");
    store().SetText(keys::kTrophies, "0");
    platform::SetText(*jewelsText, "0");
    platform::SetText(*trophyText, "0");
}

}  // namespace spellspin::menu
