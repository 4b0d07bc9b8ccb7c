#include "menu/main_menu_controller.h"

namespace spellspin::menu {

// The steps the menu's opening and its home page take for the account and
// the theme shop. Until the sign-in, sync and shop files give them their
// work, the menu opens as for a player who never signed in, in the theme
// the layout supplies.
void MainMenuController::InitFacebook() {}
void MainMenuController::RestoreSignedIn() {}
void MainMenuController::PrepareEmailButtons() {}
void MainMenuController::PrepareOnlineLists() {}
void MainMenuController::GetJewels() {}
void MainMenuController::GetTrophies() {}
void MainMenuController::GetThemes() {}
void MainMenuController::CheckExistingTheme() {}
void MainMenuController::ApplyTheme(int32_t) {}

}  // namespace spellspin::menu
