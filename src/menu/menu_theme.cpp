#include <string>

#include "menu/main_menu_controller.h"
#include "platform/log/log.h"
#include "platform/screens/screen.h"

namespace spellspin::menu {

// The theme shop on this screen applies a theme through its operations
// "SetTheme0" … "SetTheme5", so the menu needs nothing of its header.
void MainMenuController::ApplyTheme(int32_t theme) {
    const std::string operation = "SetTheme" + std::to_string(theme);
    if (platform::Behaviour* shop = screen().ResolveOperation(screen().root(), operation)) {
        shop->RunOperation(operation);
    } else {
        log().Warn("MainMenuController: no theme shop on the screen to apply theme " + std::to_string(theme));
    }
}

}  // namespace spellspin::menu
