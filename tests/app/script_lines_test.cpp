/*
 * Feeds ScriptLines the read end of a pipe, or a directory, and checks what Next hands back. Text
 * may arrive in odd pieces, late, or not at all. Next returns an empty optional for an end of
 * input, a stop and a failure alike, so the tests tell these apart through stopped() and failed().
 */
#include "app/script/script_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace spellspin::app {
namespace {

// A pipe the test writes a script into, as someone typing it would.
class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe2(fds_, O_CLOEXEC), 0); }
    ~Pipe() {
        CloseWriter();
        close(fds_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reader() const { return fds_[0]; }
    void Write(const std::string& text) { ASSERT_EQ(write(fds_[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    // Sets the descriptor to -1 once closed, so the destructor's second call does not close a
    // number that may by then belong to another file.
    void CloseWriter() {
        if (fds_[1] >= 0) {
            close(fds_[1]);
            fds_[1] = -1;
        }
    }

private:
    int fds_[2] = {-1, -1};
};

std::optional<std::string> NeverStop() { return std::nullopt; }

TEST(ScriptLinesTest, GivesLinesAsGetlineWouldWhateverPiecesTheyArriveIn) {
    Pipe pipe;
    pipe.Write("screen\nwait 1");
    // No feed lies between the two writes, so "wait 1" and "00" must join into "wait 100".
    pipe.Write("00\n\nlast line without a feed");
    pipe.CloseWriter();
    ScriptLines lines(pipe.reader());
    std::vector<std::string> read;
    while (auto line = lines.Next(NeverStop)) {
        read.push_back(*line);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"screen", "wait 100", "", "last line without a feed"}));
    EXPECT_FALSE(lines.failed());
    EXPECT_FALSE(lines.stopped());
}

// Nothing has come: the wait keeps being handed back to the program, a line
// that then arrives is read, and a reason from the program ends the wait.
TEST(ScriptLinesTest, WaitsInSlicesUntilALineComesOrTheProgramStops) {
    Pipe pipe;
    ScriptLines lines(pipe.reader());
    int calls = 0;
    const auto waiting = [&]() -> std::optional<std::string> {
        // Call 3 supplies the line that ends the first Next. The second Next counts on through
        // calls 4 and 5 and is stopped by call 6.
        if (++calls == 3) {
            pipe.Write("screen\n");
        }
        if (calls == 6) {
            return "the window was closed";
        }
        return std::nullopt;
    };
    EXPECT_EQ(lines.Next(waiting), "screen");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(lines.Next(waiting), std::nullopt);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(lines.stopped(), "the window was closed");
    EXPECT_FALSE(lines.failed());
}

TEST(ScriptLinesTest, AnInputThatCannotBeReadIsAFailureNotAnEnd) {
    // A directory opens read-only without trouble, but read() on it fails.
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ScriptLines lines(folder);
    EXPECT_EQ(lines.Next(NeverStop), std::nullopt);
    EXPECT_TRUE(lines.failed());
    close(folder);
}

}  // namespace
}  // namespace spellspin::app
