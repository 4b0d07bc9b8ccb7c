/*
 * Counts equal messages instead of logging each one, and writes them out with their counts when
 * Flush is called and the interval has passed. A mutex guards the counts, so threads may warn
 * while another flushes.
 */
#include "server/log/log_throttle.h"

#include <vector>

namespace spellspin::server {

void LogThrottle::Warn(std::string_view message) { Count(false, message); }

void LogThrottle::Error(std::string_view message) { Count(true, message); }

void LogThrottle::Count(bool error, std::string_view message) {
    std::lock_guard lock(mutex_);
    auto found = counts_.find({error, std::string(message)});
    if (found == counts_.end()) {
        // Once the table is full, new texts share one entry per severity, which bounds its size;
        // known texts keep their own count.
        const std::string kind = counts_.size() < kMaxKinds ? std::string(message) : "other messages";
        found = counts_.try_emplace({error, kind}, 0).first;
    }
    ++found->second;
}

void LogThrottle::Flush(Clock::time_point now) {
    std::map<std::pair<bool, std::string>, std::size_t> counted;
    {
        std::lock_guard lock(mutex_);
        if (counts_.empty() || now - lastFlush_ < interval_) {
            return;
        }
        lastFlush_ = now;
        // Takes the counts out under the lock and logs after releasing it, so a slow log does not
        // hold up threads that are counting.
        counted.swap(counts_);
    }
    for (const auto& [kind, count] : counted) {
        const auto& [error, message] = kind;
        const std::string line = count == 1 ? message : message + " (" + std::to_string(count) + " times)";
        if (error) {
            log_.Error(line);
        } else {
            log_.Warn(line);
        }
    }
}

}  // namespace spellspin::server
