#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/log/logger.h"

namespace spellspin::server {

// Warnings a client can cause at will (a refused connection, a malformed
// request), and errors that an outage brings on every request, are counted,
// not written one by one: Flush writes each message once with the number of
// times it came, at most once an interval, so a flood of them costs a line a
// second instead of a line each.
class LogThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit LogThrottle(Logger& log, Clock::duration interval = std::chrono::seconds(1))
        : log_(log), interval_(interval) {}

    void Warn(std::string_view message);
    // An error that may come in floods (the database not answering while
    // every request asks it), counted the same way.
    void Error(std::string_view message);
    // Writes what was counted, unless the last lines went out less than an
    // interval ago.
    void Flush(Clock::time_point now);

private:
    // Beyond this many kinds of message, the rest are counted together.
    static constexpr std::size_t kMaxKinds = 32;

    Logger& log_;
    Clock::duration interval_;
    std::mutex mutex_;
    void Count(bool error, std::string_view message);

    std::map<std::pair<bool, std::string>, std::size_t> counts_;  // by (error, message)
    Clock::time_point lastFlush_{};
};

}  // namespace spellspin::server
