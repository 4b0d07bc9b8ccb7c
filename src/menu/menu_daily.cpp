#include <string>

#include "contracts/daily_date.h"
#include "contracts/server_endpoints.h"
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/daily_day.h"
#include "menu/rules/menu_language.h"
#include "net/game_server.h"
#include "platform/device/device.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

void MainMenuController::ShowDailyTitle(std::string_view dailyString) {
    platform::SetText(*dailyGameText, DailyTitle(curLang, dailyString));
}

void MainMenuController::GetDate() {
    const std::string n = std::to_string(LocalDailyNumber(services().Get<platform::Device>().Now().date));
    ShowDailyTitle(n);
    store().SetText(keys::kDailyGameScoreNum, n);
}

// Hard difficulty asks the server for the day's challenge; easy plays a
// practice game instead.
void MainMenuController::DailySoloPressed() {
    if (!proMode) {
        StartPracticeGame();
        return;
    }
    ShowOnly({dailyPageObject});
    ShowDailyStreak();
    const std::string date =
        contracts::FormatDailyDate(DailyRequestDay(services().Get<platform::Device>().Now()));
    // A failed fetch or an unexpected reply is shown and stored unchanged.
    net::SendRequest(services(), *this, contracts::kDailyGame, {date}, [this](const std::string& reply) {
        ShowDailyTitle(reply);
        store().SetText(keys::kDailyGameScoreNum, reply);
    });
    store().SetInt(keys::kPractice, 0);
}

}  // namespace spellspin::menu
