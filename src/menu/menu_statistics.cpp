#include <string>

#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/daily_day.h"
#include "platform/device/device.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "scores/statistics/statistics_page.h"
#include "scores/statistics/statistics_store.h"
#include "scores/statistics/statistics_texts.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

void MainMenuController::StatisticsPressed() {
    ShowOnly({statisticsPageObject, logoObject});
    if (auto* page = platform::Screen::BehaviourOn<scores::StatisticsPage>(statisticsPageObject)) {
        page->Fill();
    }
}

void MainMenuController::ShowMeHow() {
    store().SetInt(keys::kGuidePending, 1);
    StartSoloGame();
}

// The streak as it stands for the day the page asks for: one already ended
// by a missed day shows as 0, with the best kept beside it.
void MainMenuController::ShowDailyStreak() {
    const auto& device = services().Get<platform::Device>();
    const scores::DailyStreak streak = scores::ReadDailyStreak(store());
    const int32_t standing =
        scores::StandingStreak(streak, DailyRequestDay(device.Now()), device.SecondsSinceEpoch());
    platform::SetText(*dailyStreakText, scores::StreakText(standing, streak.best, store().GetInt(keys::kLang)));
}

}  // namespace spellspin::menu
