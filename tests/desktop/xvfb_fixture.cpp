/*
 * Starts programs as child processes, collects their exit codes and output, and gives a test an X
 * server of its own. RunToEnd builds on Spawn, WaitFor and Slurp; the fixture starts and ends its
 * server with the first two. SetUp stores the server's process id and display name,
 * GameEnvironment needs that name, and TearDown ends the process.
 */
#include "desktop/xvfb_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

extern char** environ;

namespace spellspin::desktop_test {

std::string Slurp(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions) {
    // Extra entries go first because getenv in common C libraries returns the first match, so they
    // win over inherited ones of the same name.
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    // The pointers borrow from args and env, so neither may change until the spawn call has
    // returned.
    std::vector<char*> envp;
    for (const auto& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 3 gives 3; an end by SIGTERM (15) gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Finished RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                  const std::string& files, const std::string& input) {
    const std::string out = files + ".out";
    const std::string err = files + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!input.empty()) {
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    }
    const pid_t pid = Spawn(args, extraEnv, &actions);
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    // After a failed start the code stays -1, which WaitFor gives for no ended program. Output
    // goes to files, so a child that prints a lot cannot block on a full pipe.
    if (pid > 0) {
        finished.code = WaitFor(pid);
        finished.out = Slurp(out);
        finished.err = Slurp(err);
    }
    return finished;
}

void XvfbFixture::SetUp() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Large enough for a 1920 x 1080 window either way round, as scripts turn it.
    // -noreset: otherwise the server starts over when its last client leaves,
    // and the next program started in that moment finds no display.
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-screen", "0", "2048x2048x24",
                   "-nolisten", "tcp"},
                  {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, the read below meets end of file if Xvfb dies early;
    // left open, it would wait for ever.
    close(fds[1]);
    ASSERT_GT(xvfb_, 0) << "Xvfb is not installed: the window test needs it (scripts/setup-deps.sh installs xvfb)";
    std::string number;
    char c = 0;
    // A line holding 99 becomes the display ":99".
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display_ = ":" + number;
}

void XvfbFixture::TearDown() {
    // gtest runs TearDown after a failed SetUp too, and kill with -1 would signal every process it
    // may reach.
    if (xvfb_ > 0) {
        kill(xvfb_, SIGTERM);
        WaitFor(xvfb_);
    }
}

std::vector<std::string> XvfbFixture::GameEnvironment() const {
    return {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy",
            std::string("LSAN_OPTIONS=suppressions=") + SPELLSPIN_SOURCE_DIR + "/tests/desktop/lsan.supp"};
}

}  // namespace spellspin::desktop_test
