#include "app/script/script_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace spellspin::app {

namespace {

// Often enough that a window uncovered while a script waits is painted again
// before anyone sees it blank, rarely enough to cost no processor time.
constexpr int kWaitSliceMs = 30;

}  // namespace

std::optional<std::string> ScriptLines::Next(const Waiting& waiting) {
    for (;;) {
        if (const auto feed = pending_.find('\n'); feed != std::string::npos) {
            std::string line = pending_.substr(0, feed);
            pending_.erase(0, feed + 1);
            return line;
        }
        if (ended_ || failed_) {
            if (pending_.empty() || failed_) {
                return std::nullopt;
            }
            return std::exchange(pending_, {});
        }
        if (!Fill(kWaitSliceMs)) {
            if (stopped_ = waiting(); stopped_) {
                return std::nullopt;
            }
        }
    }
}

bool ScriptLines::Fill(int ms) {
    pollfd watched{fd_, POLLIN, 0};
    const int ready = poll(&watched, 1, ms);
    if (ready < 0) {
        failed_ = errno != EINTR;
        return failed_;
    }
    if (ready == 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0) {
        failed_ = errno != EINTR && errno != EAGAIN;
    } else if (n == 0) {
        ended_ = true;
    } else {
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace spellspin::app
