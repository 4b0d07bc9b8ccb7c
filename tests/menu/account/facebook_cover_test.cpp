/*
 * Checks that the clock stops while a Facebook login hides the game and runs again afterwards. The
 * tests step the app frame by frame and read the scheduler's time scale in between, where 1 is
 * running and 0 is stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/script/script_driver.h"
#include "platform/engine.h"
#include "platform/time/scheduler.h"

namespace spellspin::menu {
namespace {

// The stand-in's login covers the game for one frame: the visibility signal
// says "hidden" one frame after the login starts and "shown" the next.
class FacebookCoverTest : public ::testing::Test {
protected:
    void Run(std::string_view line) {
        const app::ScriptDriver::Outcome outcome = driver.Run(line);
        ASSERT_FALSE(outcome.error) << line << ": " << *outcome.error;
    }
    double TimeScale() { return driver.engine().services().scheduler().TimeScale(); }

    void StartLogin() {
        Run("set-int firstrun 1");
        Run("open MainMenu");
        Run("frames 2");
        // Sets the outcome of the login before the next line starts it.
        Run("signin fb success 1234 Ann");
        Run("call FBLoginTest");
    }

    app::ScriptDriver driver{app::DriverOptions{}};
};

TEST_F(FacebookCoverTest, TheClockStopsWhileTheLoginCoversTheGame) {
    StartLogin();
    EXPECT_EQ(TimeScale(), 1.0);
    Run("frames 1");
    EXPECT_EQ(TimeScale(), 0.0);
    Run("frames 1");
    EXPECT_EQ(TimeScale(), 1.0);
    Run("frames 4");
    Run("expect get-text user_id == 1234");
}

TEST_F(FacebookCoverTest, AMenuOpenedAgainStopsTheClockToo) {
    Run("set-int firstrun 1");
    Run("open MainMenu");
    Run("frames 2");
    // The login now starts from a menu opened a second time, which must follow the visibility
    // signal like the first.
    Run("open MainMenu");
    Run("frames 2");
    Run("signin fb success 1234 Ann");
    Run("call FBLoginTest");
    Run("frames 1");
    EXPECT_EQ(TimeScale(), 0.0);
    Run("frames 1");
    EXPECT_EQ(TimeScale(), 1.0);
}

TEST_F(FacebookCoverTest, AMenuClosedWhileCoveredLeavesTheNextScreenRunning) {
    StartLogin();
    Run("frames 1");
    ASSERT_EQ(TimeScale(), 0.0);
    // The menu is left before the frame that would signal "shown", so the scale must return to 1
    // without that signal.
    Run("open Game");
    EXPECT_EQ(TimeScale(), 1.0);
    Run("wait 5");
    // Reads the game's own countdown as well, so the check does not rest on the time scale alone.
    Run("expect field GameGen.timeLeft == 58");
}

}  // namespace
}  // namespace spellspin::menu
