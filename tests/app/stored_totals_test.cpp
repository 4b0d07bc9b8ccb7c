// A signed total left in either store counts as 0, with the log line every
// other unreadable total gets, and the game writes a real total back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/script/script_driver.h"
#include "support/temp_folder.h"

namespace spellspin::app {
namespace {

using ::testing::HasSubstr;

class StoredTotalsTest : public ::testing::TestWithParam<bool> {
protected:
    // Gives the last line of a command's output, or an empty string when it printed nothing. A
    // refused command is recorded as a failure with its text, and the test goes on.
    std::string Run(ScriptDriver& driver, const std::string& line) {
        const auto outcome = driver.Run(line);
        EXPECT_FALSE(outcome.error) << line << ": " << outcome.error.value_or("");
        return outcome.output.empty() ? std::string{} : outcome.output.back();
    }

    DriverOptions Options() const {
        DriverOptions options;
        // The parameter picks the store: true for an SQLite file in the folder, false for one in
        // memory.
        options.storePath = GetParam() ? folder.File("settings.sqlite3") : ":memory:";
        return options;
    }

    // A fixture member outlives the driver local to the test body, whose store file lies in it.
    test_support::TempFolder folder;
};

TEST_P(StoredTotalsTest, ASignedTotalCountsAsZeroWithALogLine) {
    ScriptDriver driver{Options()};
    Run(driver, "set-int practice 0");
    Run(driver, "set-text jewels -5");
    Run(driver, "open Game");
    Run(driver, "log");
    Run(driver, "wait 70");
    ASSERT_EQ(Run(driver, "screen"), "Game Over");
    // The stored -5 must have been replaced by a readable total once the game is over.
    EXPECT_EQ(Run(driver, "get-text jewels"), "0");
    EXPECT_THAT(Run(driver, "log"), HasSubstr("stored total \"jewels\" is not a whole number from 0 to 2147483647"));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredTotalsTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Sqlite" : "Memory"); });

}  // namespace
}  // namespace spellspin::app
