#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace spellspin::server {

// Operator messages: one line each, prefixed with the program's name. Lines
// from the request threads, the hash pool and the mail thread never interleave.
//
// A thread of the logger's own writes the lines out; the others only add
// them to the waiting text, so a slow log (a full pipe, a busy disk, an
// access log line per request) never holds up a request. What waits is
// bounded: past it, lines are dropped and counted.
class Logger {
public:
    explicit Logger(std::ostream& out);
    ~Logger();  // writes out every line logged before
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Info(std::string_view message) { Write("", message); }
    void Warn(std::string_view message) { Write("warning: ", message); }
    void Error(std::string_view message) { Write("error: ", message); }

    // Returns once every line logged before the call is written and flushed.
    void Flush();

private:
    void Write(std::string_view level, std::string_view message);
    void Work();

    std::ostream& out_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::string waiting_;
    std::uint64_t added_ = 0;    // lines logged (or dropped) so far
    std::uint64_t flushed_ = 0;  // of them, written out and flushed
    std::size_t dropped_ = 0;
    bool idle_ = false;  // the writer sleeps until woken
    bool stopping_ = false;
    std::thread writer_;
};

// A text made safe for one log line: control characters become "?" and a
// long text is cut, so a hostile path cannot forge or flood log lines.
std::string LogSafe(std::string_view text, std::size_t maxBytes = 200);

// A library message with every query string cut out: anything from a "?" to
// the next space or quote becomes "?…", so values never reach the log.
std::string WithoutQueries(std::string_view message);

}  // namespace spellspin::server
