#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/xvfb_fixture.h"
#include "support/temp_folder.h"

namespace spellspin::desktop_test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// The program's exit code once it has ended within `limit`; otherwise it is
// killed and the answer is nothing.
std::optional<int> EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

using WindowScriptWaitTest = XvfbFixture;

// Someone types a script into the window's program line by line. Between
// lines the window keeps taking its events, so closing it (here by an
// interrupt, which SDL turns into the same quit) ends the program then and
// there, not whenever the next line comes.
TEST_F(WindowScriptWaitTest, AWindowClosedWhileTheScriptWaitsForALineEndsTheProgram) {
    test_support::TempFolder folder;
    const std::string out = folder.File("window.out");
    const std::string err = folder.File("window.err");
    int typed[2];
    ASSERT_EQ(pipe2(typed, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, typed[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> env = GameEnvironment();
    env.push_back("SPELLSPIN_RESOURCES=" + std::string(SPELLSPIN_SOURCE_DIR) + "/Resources");
    const pid_t pid =
        Spawn({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--size", "540x960", "--script", "-"}, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(typed[0]);
    ASSERT_GT(pid, 0);

    const std::string line = "open MainMenu\nscreen\n";
    EXPECT_EQ(write(typed[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (Slurp(out).find("MainMenu\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(Slurp(out), "MainMenu\n");

    kill(pid, SIGINT);
    const std::optional<int> code = EndsWithin(pid, 15s);
    close(typed[1]);
    ASSERT_TRUE(code.has_value()) << "the program still waited for a line after its window was closed";
    EXPECT_EQ(*code, 1);
    EXPECT_THAT(Slurp(err), HasSubstr("spellspin: the game was told to quit"));
}

}  // namespace
}  // namespace spellspin::desktop_test
