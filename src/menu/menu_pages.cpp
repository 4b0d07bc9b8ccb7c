/*
 * Moves the menu between its pages by switching scene objects on and off. The page handlers pass
 * their objects to ShowOnly, which clears the screen through HideAllPages before activating them.
 * HideAllPages also reapplies the footer's counter rule from the stored flags, so a change of page
 * picks up a new sign-in or difficulty. Going home additionally refreshes the theme, jewels and
 * trophies.
 */
#include <string>

#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "platform/device/device.h"
#include "platform/files/build_settings.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;
using platform::UiObject;

// A new page's object must join this list, or it stays on screen when another page opens.
void MainMenuController::HideAllPages() {
    for (UiObject* page : {menuPageObject, menuFooterObject, themesPageObject, highScoresPageObject,
                           statisticsPageObject, dailyPageObject,
                           settingsPageObject, langPageObject, menuSubtitleObject, logoObject, profilePage, loginPage,
                           emailPage}) {
        page->SetActive(false);
    }
    ApplyCounterRule();
}

// Trophies stand in the footer only for a signed-in player in hard
// difficulty; everyone else sees jewels.
void MainMenuController::ApplyCounterRule() {
    // Both flags come from the store, not from `proMode` or `loggedIn`, so callers must write the
    // store first. Hard difficulty while signed out gives false, which shows jewels.
    const bool trophies = StoreFlag(keys::kProMode) && StoreFlag(keys::kLoggedIn);
    trophyTextObj->SetActive(trophies);
    footerTrophy->SetActive(trophies);
    jewelImageObj->SetActive(!trophies);
    jewelTextObj->SetActive(!trophies);
}

void MainMenuController::ShowCounters() {
    for (UiObject* counter : {jewelImageObj, jewelTextObj, trophyImageObj, trophyTextObj}) {
        counter->SetActive(true);
    }
}

// Hiding comes first because the shown objects are in the hidden list too; the reverse order would
// leave the page blank.
void MainMenuController::ShowOnly(std::initializer_list<UiObject*> shown) {
    HideAllPages();
    for (UiObject* page : shown) {
        page->SetActive(true);
    }
}

void MainMenuController::HomeButtonPressed() {
    ShowOnly({menuPageObject, menuFooterObject, logoObject});
    CheckExistingTheme();
    GetJewels();
    GetTrophies();
    GetThemes();
}

// Escape: every page goes back to the home page, which stays.
void MainMenuController::Back() {
    // Home counts as showing while the menu page object is active.
    if (!menuPageObject->activeSelf()) {
        HomeButtonPressed();
    }
}

void MainMenuController::ThemesPressed() { ShowOnly({themesPageObject, logoObject}); }
void MainMenuController::SettingsPressed() { ShowOnly({settingsPageObject, logoObject}); }
void MainMenuController::HighScoresPressed() { ShowOnly({highScoresPageObject, logoObject}); }
void MainMenuController::OfflinePressed() { ShowOnly({highScoresPageObject, menuSubtitleObject}); }
void MainMenuController::ChangeLanguage() { ShowOnly({langPageObject}); }
void MainMenuController::showEmailLogin() { ShowOnly({emailPage}); }

void MainMenuController::ShowLogin() { ShowOnly({StoreFlag(keys::kLoggedIn) ? profilePage : loginPage}); }

void MainMenuController::LogoClicked() {
    const std::string& site = services().Get<platform::BuildSettings>().siteUrl;
    if (!services().Get<platform::Device>().OpenUrl(site)) {
        log().Warn("the maker's web site \"" + site + "\" could not be opened in a browser");
    }
}

}  // namespace spellspin::menu
