// Where a run keeps its settings and its log, from the flags and the XDG
// variables, with the environment of each case set and then restored.
#include "app/user_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace spellspin::app {
namespace {

// Each of these is cleared before a case runs, so the settings of the machine running the tests
// cannot change a result.
constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "SPELLSPIN_DATA"};

// Swaps the process environment for that of one case and puts it back on destruction. Only
// variables that were set get saved, so one that was absent before is absent again afterwards.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) {
                // Stored as a string of its own before unsetenv, which may invalidate the pointer
                // from getenv.
                saved_[name] = value;
            }
            unsetenv(name);
        }
        // Names used by a case must also stand in kVariables, or the destructor would leave them
        // set for the next case.
        for (const auto& [name, value] : values) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~Environment() {
        // Clearing comes first, so that a variable the case added does not stay behind when there
        // is no saved value to overwrite it.
        for (const char* name : kVariables) {
            unsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // A copy would restore the saved values a second time, perhaps in the middle of a later case.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<std::string, std::string> saved_;
};

struct FilesCase {
    const char* name;
    std::map<std::string, std::string> environment;
    // An empty string stands for a flag that was not given.
    std::string dataFlag;
    std::string storeFlag;
    std::optional<UserFiles> expected;  // nullopt: refused, naming HOME
};

class UserFilesTest : public ::testing::TestWithParam<FilesCase> {};

TEST_P(UserFilesTest, FindsTheFoldersOrSaysWhy) {
    const FilesCase& c = GetParam();
    // Has to stay alive across the call below, which reads the variables.
    const Environment environment(c.environment);
    const auto files = UserFilesFor(c.dataFlag, c.storeFlag);
    // A refusal must name both the cause and the flag that gets round it, so the player can act on
    // the message.
    if (!c.expected) {
        ASSERT_TRUE(std::holds_alternative<std::string>(files));
        EXPECT_NE(std::get<std::string>(files).find("HOME is not set"), std::string::npos);
        EXPECT_NE(std::get<std::string>(files).find("--data"), std::string::npos);
        return;
    }
    // The streamed text is evaluated only when the check fails, which is when the variant holds
    // the string.
    ASSERT_TRUE(std::holds_alternative<UserFiles>(files)) << std::get<std::string>(files);
    EXPECT_EQ(std::get<UserFiles>(files).storePath, c.expected->storePath);
    EXPECT_EQ(std::get<UserFiles>(files).logFile, c.expected->logFile);
    EXPECT_EQ(std::get<UserFiles>(files).artStore, c.expected->artStore);
}

// The cases fix the order of precedence. A data folder, from the flag or SPELLSPIN_DATA, takes
// settings, log and art together, so the log goes to /x even with XDG_STATE_HOME at /s. Next come
// absolute XDG paths, then the defaults under HOME. A store flag moves the settings alone, so HOME
// is still needed for the log and art, except with ":memory:", which has no log and keeps art only
// if a data folder is given.
INSTANTIATE_TEST_SUITE_P(
    Places, UserFilesTest,
    ::testing::Values(
        FilesCase{"HomeDefaults",
                  {{"HOME", "/home/p"}},
                  "",
                  "",
                  UserFiles{"/home/p/.local/share/spellspin/settings.sqlite3",
                            "/home/p/.local/state/spellspin/spellspin.log", "/home/p/.cache/spellspin/art"}},
        FilesCase{"XdgVariables",
                  {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}, {"XDG_CACHE_HOME", "/c"}},
                  "",
                  "",
                  UserFiles{"/d/spellspin/settings.sqlite3", "/s/spellspin/spellspin.log", "/c/spellspin/art"}},
        FilesCase{"RelativeXdgIgnored",
                  {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "./state"}, {"XDG_CACHE_HOME", "c"}},
                  "",
                  "",
                  UserFiles{"/home/p/.local/share/spellspin/settings.sqlite3",
                            "/home/p/.local/state/spellspin/spellspin.log", "/home/p/.cache/spellspin/art"}},
        FilesCase{"DataFlagHoldsBoth",
                  {{"HOME", "/home/p"}, {"XDG_STATE_HOME", "/s"}},
                  "/x",
                  "",
                  UserFiles{"/x/settings.sqlite3", "/x/spellspin.log", "/x/art"}},
        FilesCase{"DataVariableHoldsBoth",
                  {{"SPELLSPIN_DATA", "/e"}, {"XDG_STATE_HOME", "/s"}},
                  "",
                  "",
                  UserFiles{"/e/settings.sqlite3", "/e/spellspin.log", "/e/art"}},
        FilesCase{"StoreFlagKeepsTheLogInState",
                  {{"HOME", "/home/p"}},
                  "",
                  "/f/own.sqlite3",
                  UserFiles{"/f/own.sqlite3", "/home/p/.local/state/spellspin/spellspin.log",
                            "/home/p/.cache/spellspin/art"}},
        FilesCase{"MemoryStoreNeedsNoHome", {}, "", ":memory:", UserFiles{":memory:", "", ""}},
        // Art is the machine's, not the player's: a folder given keeps it.
        FilesCase{"MemoryStoreKeepsArtInTheDataFolder", {}, "/x", ":memory:", UserFiles{":memory:", "", "/x/art"}},
        FilesCase{"DataFlagNeedsNoHome", {}, "/x", "", UserFiles{"/x/settings.sqlite3", "/x/spellspin.log", "/x/art"}},
        FilesCase{"NoHomeRefused", {}, "", "", std::nullopt},
        FilesCase{"RelativeHomeRefused", {{"HOME", "home/p"}}, "", "", std::nullopt},
        FilesCase{"StoreFlagWithoutHomeRefused", {}, "", "/f/own.sqlite3", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spellspin::app
