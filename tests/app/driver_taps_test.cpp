/*
 * Checks that the driver refuses what a player could not do and names the reason. The fixture
 * opens the Game screen before each test, and the tests send script lines through Ok, which
 * expects success, or Error, which returns the message to match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/script/script_driver.h"
#include "platform/screens/screen.h"

namespace spellspin::app {
namespace {

using ::testing::HasSubstr;

// The driver presses a button only where a player could tap it.
class DriverTapsTest : public ::testing::Test {
protected:
    DriverTapsTest() { Ok("open Game"); }

    // ASSERT needs a void function and leaves only this helper, so the calling test goes on after
    // a failure.
    void Ok(const std::string& line) {
        const auto outcome = driver.Run(line);
        ASSERT_FALSE(outcome.error) << line << ": " << *outcome.error;
    }
    std::string Error(const std::string& line) {
        const auto outcome = driver.Run(line);
        // The fallback text lets a line that wrongly succeeds fail the match readably.
        return outcome.error.value_or("no error");
    }

    ScriptDriver driver{DriverOptions{}};
};

TEST_F(DriverTapsTest, APressNamesWhyTheButtonCannotBeTapped) {
    auto& screen = *driver.engine().screens().current();
    // A tile moved off the canvas, another hidden, a third covered by a copy
    // of a tile drawn over it.
    screen.Find("onset_4")->rect.x = -2000.0f;
    screen.Find("onset_5")->SetActive(false);
    platform::UiObject& cover = screen.Instantiate(*screen.Find("rime_6"), screen.root());
    // The copy takes the whole grid's rectangle and so lies over onset_6; it keeps the name
    // rime_6, which the message reports.
    cover.rect = screen.Find("onsetGrid")->rect;
    EXPECT_THAT(Error("press onset_4"), HasSubstr("\"onset_4\" is off the canvas"));
    EXPECT_THAT(Error("press onset_5"), HasSubstr("\"onset_5\" is hidden"));
    EXPECT_THAT(Error("press onset_6"), HasSubstr("\"onset_6\" is covered by \"rime_6\""));
    EXPECT_THAT(Error("press score_text"), HasSubstr("has no button"));
}

TEST_F(DriverTapsTest, TapAndRateCheckTheirArguments) {
    EXPECT_THAT(Error("tap 1e3 5"), HasSubstr("is not a canvas coordinate"));
    EXPECT_THAT(Error("tap x 5"), HasSubstr("is not a canvas coordinate"));
    // 0 and 1001 are the nearest whole rates outside the range on either side.
    EXPECT_THAT(Error("rate 0"), HasSubstr("rate needs a display rate of 1 to 1000 Hz"));
    EXPECT_THAT(Error("rate 1001"), HasSubstr("rate needs"));
    Ok("rate 144");
}

TEST_F(DriverTapsTest, WithoutADialogTheDialogVerbsSaySo) {
    const auto outcome = driver.Run("dialog");
    // Asking for the dialog is a plain query that answers "none"; only choosing needs an open one.
    ASSERT_EQ(outcome.output.size(), 1u);
    EXPECT_EQ(outcome.output[0], "none");
    EXPECT_THAT(Error("choose OK"), HasSubstr("no dialog is open"));
}

}  // namespace
}  // namespace spellspin::app
