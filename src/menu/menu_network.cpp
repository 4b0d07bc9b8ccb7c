#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "platform/device/device.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// One chain: each run schedules exactly the next. The difficulty comes from
// the store, so a toggle shows here within a second.
void MainMenuController::CheckNetwork() {
    const bool hard = StoreFlag(keys::kProMode);
    if (services().Get<platform::Device>().InternetReachable()) {
        ShowCounters();
        if (hard) {
            SetOpacity(dailySoloImg, 1.0f);
            SetEnabled(dailySoloButton, true);
        }
    } else if (hard) {
        SetOpacity(dailySoloImg, 0.5f);
        SetEnabled(dailySoloButton, false);
    }
    WriteIfAbsent(keys::kJewels, "0");
    WriteIfAbsent(keys::kTrophies, "0");
    WriteIfAbsent(keys::kCurTrophies, "0");
    Invoke("CheckNetwork", 1.0);
}

}  // namespace spellspin::menu
