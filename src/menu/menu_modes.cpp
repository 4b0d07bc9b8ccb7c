#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "platform/dialogs/dialogs.h"
#include "platform/net/web_requests.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

namespace {

// The menu ends as the frame does; a reply landing in that last frame would
// rewrite keys the game is about to read (the daily string above all), so
// the menu's requests end here, with the keys as they stand.
void OpenGame(platform::Behaviour& menu) {
    menu.services().Get<platform::WebRequests>().CancelOwner(menu);
    menu.screen().Open("Game");
}

}  // namespace

void MainMenuController::OfflinePracticePressed() { StartSoloGame(); }

// Neither start clears "daily_game_mode": only the game-over screen's
// return to the menu does.
void MainMenuController::StartSoloGame() {
    store().SetInt(keys::kPractice, 0);
    OpenGame(*this);
}

void MainMenuController::StartPracticeGame() {
    store().SetInt(keys::kPractice, 1);
    OpenGame(*this);
}

// The daily game string is whatever is stored now: the server's when its
// reply has come, else the local number of this opening.
void MainMenuController::StartDailyGame() {
    store().SetInt(keys::kDailyGameMode, 1);
    OpenGame(*this);
}

// The flag stays 1 for the lent game; the game-over screen clears it.
void MainMenuController::OneGamePreview() {
    if (!StoreFlag(keys::kOneGamePreview)) {
        StartSoloGame();
        return;
    }
    services().Get<platform::Dialogs>().Show(
        *this, platform::Dialog{"One Game Preview",
                                "You can preview this theme for one game.",
                                {{"Play", [this] { StartSoloGame(); }}}});
}

}  // namespace spellspin::menu
