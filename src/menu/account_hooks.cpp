#include "menu/main_menu_controller.h"

namespace spellspin::menu {

// The steps the menu's opening and its home page take for the account.
// Until the sign-in and sync files give them their work, the menu opens as
// for a player who never signed in.
void MainMenuController::InitFacebook() {}
void MainMenuController::RestoreSignedIn() {}
void MainMenuController::PrepareEmailButtons() {}
void MainMenuController::PrepareOnlineLists() {}
void MainMenuController::GetJewels() {}
void MainMenuController::GetTrophies() {}
void MainMenuController::GetThemes() {}
void MainMenuController::CheckExistingTheme() {}

}  // namespace spellspin::menu
