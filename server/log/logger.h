#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace spellspin::server {

// Operator messages: one line each, prefixed with the program's name. Lines
// from the request threads, the hash pool and the mail thread never interleave.
class Logger {
public:
    explicit Logger(std::ostream& out) : out_(out) {}

    void Info(std::string_view message) { Write("", message); }
    void Warn(std::string_view message) { Write("warning: ", message); }
    void Error(std::string_view message) { Write("error: ", message); }

private:
    void Write(std::string_view level, std::string_view message);

    std::mutex mutex_;
    std::ostream& out_;
};

// A text made safe for one log line: control characters become "?" and a
// long text is cut, so a hostile path cannot forge or flood log lines.
std::string LogSafe(std::string_view text, std::size_t maxBytes = 200);

// A library message with every query string cut out: anything from a "?" to
// the next space or quote becomes "?…", so values never reach the log.
std::string WithoutQueries(std::string_view message);

}  // namespace spellspin::server
