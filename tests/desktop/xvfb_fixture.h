#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace spellspin::desktop_test {

// What a file holds, or nothing when it cannot be read.
std::string Slurp(const std::string& file);

// Starts a program with extra environment entries; its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr);

// The program's exit code, or 128 and the signal that ended it.
int WaitFor(pid_t pid);

// What a program printed and how it ended.
struct Finished {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end with its standard output and error kept in
// the files `files`.out and `files`.err, reading `input` when it is given.
Finished RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                  const std::string& files, const std::string& input = "");

// An X server of its own for the test, on the first free display: Xvfb
// chooses it and writes its number to the pipe it is handed.
class XvfbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game's environment on this display. The memory SDL's D-Bus
    // connection keeps to the end is SDL's, not the game's; the test machine
    // has no sound card.
    std::vector<std::string> GameEnvironment() const;

    pid_t xvfb_ = -1;
    std::string display_;
};

}  // namespace spellspin::desktop_test
