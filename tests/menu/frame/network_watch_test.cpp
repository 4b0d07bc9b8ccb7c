#include <gtest/gtest.h>

#include "contracts/settings_keys.h"
#include "game_engine_test.h"
#include "menu/main_menu_controller.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::menu {
namespace {

class NetworkWatchTest : public game::testing::GameEngineTest {
protected:
    MainMenuController& OpenMenu() {
        engine_.services().store().SetInt(contracts::keys::kFirstRun, 1);
        return *Open("MainMenu").FindBehaviour<MainMenuController>();
    }
};

// Each run schedules exactly the next one, so the chain neither dies nor
// multiplies however long the menu stays open, and a difficulty toggle
// starts no second chain.
TEST_F(NetworkWatchTest, OneChainRunsForAsLongAsTheMenuLives) {
    MainMenuController& menu = OpenMenu();
    auto& scheduler = engine_.services().scheduler();
    EXPECT_EQ(scheduler.PendingFor(menu, "CheckNetwork"), 1u);
    for (int second = 0; second < 5; ++second) {
        Frames(60);
        EXPECT_EQ(scheduler.PendingFor(menu, "CheckNetwork"), 1u) << "after " << second + 1 << " s";
    }
    menu.SettingsProPressed();
    menu.SettingsProPressed();
    menu.ResetSettings();
    Frames(120);
    EXPECT_EQ(scheduler.PendingFor(menu, "CheckNetwork"), 1u);
}

}  // namespace
}  // namespace spellspin::menu
