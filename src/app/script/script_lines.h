#pragma once

#include <functional>
#include <optional>
#include <string>

namespace spellspin::app {

// A script's lines as they arrive on a file descriptor: a file, a pipe, or
// a terminal where someone types them. While no whole line has come, the
// program is not blocked: `waiting` runs every few milliseconds, so a window
// keeps answering, and can end the wait with its reason.
class ScriptLines {
public:
    // Reads `fd`, which the caller keeps open for as long as this is used.
    explicit ScriptLines(int fd) : fd_(fd) {}

    using Waiting = std::function<std::optional<std::string>()>;

    // The next line without its line feed, as std::getline gives it; a last
    // line with no line feed still counts. Nothing at the end, after a read
    // error (see `failed`) or when `waiting` returned a reason (see `stopped`).
    std::optional<std::string> Next(const Waiting& waiting);

    bool failed() const { return failed_; }
    const std::optional<std::string>& stopped() const { return stopped_; }

private:
    // Takes in what has arrived, waiting for it at most `ms`; false when
    // nothing came in that time.
    bool Fill(int ms);

    int fd_;
    std::string pending_;
    bool ended_ = false;
    bool failed_ = false;
    std::optional<std::string> stopped_;
};

}  // namespace spellspin::app
