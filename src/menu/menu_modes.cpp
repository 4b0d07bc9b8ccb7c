#include "contracts/daily_date.h"
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/daily_day.h"
#include "platform/device/device.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// Both starts clear "daily_game_mode": a daily left by the game's home
// button, or by quitting the program, leaves it set, and a game not started
// as a daily must never be scored as one (a trophy never earned, its jewels
// dropped).
void MainMenuController::StartSoloGame() {
    store().SetInt(keys::kPractice, 0);
    store().SetInt(keys::kDailyGameMode, 0);
    screen().Open("Game");
}

void MainMenuController::StartPracticeGame() {
    store().SetInt(keys::kPractice, 1);
    store().SetInt(keys::kDailyGameMode, 0);
    screen().Open("Game");
}

// The daily game string is whatever is stored now: the server's when its
// reply has come, else the local number of this opening. A tap's screen
// change takes effect before the frame polls the network, so no reply lands
// between this and the game's opening.
void MainMenuController::StartDailyGame() {
    store().SetInt(keys::kDailyGameMode, 1);
    // The streak counts the day the daily page asked for.
    store().SetText(keys::kDailyGameDay,
                    contracts::FormatDailyDate(DailyRequestDay(services().Get<platform::Device>().Now())));
    screen().Open("Game");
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
