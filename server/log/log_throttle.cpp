#include "server/log/log_throttle.h"

#include <vector>

namespace spellspin::server {

void LogThrottle::Warn(std::string_view message) {
    std::lock_guard lock(mutex_);
    auto found = counts_.find(std::string(message));
    if (found == counts_.end()) {
        const std::string kind = counts_.size() < kMaxKinds ? std::string(message) : "other messages";
        found = counts_.try_emplace(kind, 0).first;
    }
    ++found->second;
}

void LogThrottle::Flush(Clock::time_point now) {
    std::map<std::string, std::size_t> counted;
    {
        std::lock_guard lock(mutex_);
        if (counts_.empty() || now - lastFlush_ < interval_) {
            return;
        }
        lastFlush_ = now;
        counted.swap(counts_);
    }
    for (const auto& [message, count] : counted) {
        log_.Warn(count == 1 ? message : message + " (" + std::to_string(count) + " times)");
    }
}

}  // namespace spellspin::server
