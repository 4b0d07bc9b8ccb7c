#include <gtest/gtest.h>

#include <memory>

#include "app/behaviours.h"
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/files/build_settings.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::menu {
namespace {

class NetworkWatchTest : public ::testing::Test {
protected:
    NetworkWatchTest() : engine_(Config(backendMade_)), backend_(*backendMade_) {
        app::RegisterAllBehaviours(engine_.registry());
        engine_.services().Add(std::make_unique<platform::BuildSettings>(platform::ConfiguredSettings()));
        engine_.services().store().SetInt(contracts::keys::kFirstRun, 1);
    }

    static platform::EngineConfig Config(platform::HeadlessBackend*& made) {
        platform::EngineConfig config;
        config.logToStderr = false;
        auto backend = std::make_unique<platform::HeadlessBackend>();
        made = backend.get();
        config.backend = std::move(backend);
        return config;
    }

    MainMenuController& OpenMenu() {
        engine_.screens().Open("MainMenu");
        const auto error = engine_.screens().ApplyPending();
        EXPECT_FALSE(error) << *error;
        return *engine_.screens().current()->FindBehaviour<MainMenuController>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.RunFrame(backend_.clock().Tick());
        }
    }

    platform::HeadlessBackend* backendMade_ = nullptr;
    platform::Engine engine_;
    platform::HeadlessBackend& backend_;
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
