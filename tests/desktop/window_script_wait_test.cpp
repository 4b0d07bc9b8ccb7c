#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/xvfb_fixture.h"
#include "support/temp_folder.h"

namespace spellspin::desktop_test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// The program's exit code once it has ended within `limit`; otherwise it is
// killed and the answer is nothing. Its process handle turns readable the
// moment it ends. (This C library's header for it lacks C linkage.)
std::optional<int> EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    pollfd ended{handle, POLLIN, 0};
    const bool done = handle >= 0 && poll(&ended, 1, static_cast<int>(limit.count())) == 1;
    if (handle >= 0) {
        close(handle);
    }
    if (!done) {
        kill(pid, SIGKILL);
        WaitFor(pid);
        return std::nullopt;
    }
    return WaitFor(pid);
}

// What the program writes to `fd` until it has written `end`, closed it, or
// `limit` has passed.
std::string ReadUntil(int fd, const std::string& end, std::chrono::milliseconds limit) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + limit;
    while (text.find(end) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        char buffer[256];
        ssize_t n = 0;
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1 ||
            (n = read(fd, buffer, sizeof buffer)) <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

using WindowScriptWaitTest = XvfbFixture;

// Someone types a script into the window's program line by line. Between
// lines the window keeps taking its events, so closing it (here by an
// interrupt, which SDL turns into the same quit) ends the program then and
// there, not whenever the next line comes.
TEST_F(WindowScriptWaitTest, AWindowClosedWhileTheScriptWaitsForALineEndsTheProgram) {
    test_support::TempFolder folder;
    const std::string err = folder.File("window.err");
    int typed[2];
    ASSERT_EQ(pipe2(typed, O_CLOEXEC), 0);
    int printed[2];
    ASSERT_EQ(pipe2(printed, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, typed[0], 0);
    posix_spawn_file_actions_adddup2(&actions, printed[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> env = GameEnvironment();
    env.push_back("SPELLSPIN_RESOURCES=" + std::string(SPELLSPIN_SOURCE_DIR) + "/Resources");
    const pid_t pid =
        Spawn({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--size", "540x960", "--script", "-"}, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(typed[0]);
    close(printed[1]);
    ASSERT_GT(pid, 0);

    // The answer to the script's last line shows the window waits for the next.
    const std::string line = "open MainMenu\nscreen\n";
    EXPECT_EQ(write(typed[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    EXPECT_EQ(ReadUntil(printed[0], "MainMenu\n", 30s), "MainMenu\n");

    kill(pid, SIGINT);
    const std::optional<int> code = EndsWithin(pid, 15s);
    close(typed[1]);
    close(printed[0]);
    ASSERT_TRUE(code.has_value()) << "the program still waited for a line after its window was closed";
    EXPECT_EQ(*code, 1);
    EXPECT_THAT(Slurp(err), HasSubstr("spellspin: the game was told to quit"));
}

}  // namespace
}  // namespace spellspin::desktop_test
