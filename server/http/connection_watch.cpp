/*
 * Tracks open connections and ends those that have waited too long, or longest when space runs
 * short. A connection moves between waiting and having a request in, through RequestArrived and
 * Replied. Ending one only shuts its socket down and marks it; the entry stays until Closed
 * removes it. The public methods take the same mutex, and open_ leaves out connections already
 * marked as ended.
 */
#include "server/http/connection_watch.h"

#include <sys/socket.h>

#include <algorithm>

namespace spellspin::server {

std::size_t ConnectionWatch::Opened(const void* connection, int socket, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto [entry, added] = connections_.insert_or_assign(connection, Entry{socket, now, false, false});
    if (added) {
        ++open_;
    }
    // With a limit of 1000, reaching 900 open connections trims them to 850, so the search is not
    // repeated for each newcomer. With a limit of 5 the marks are 5 and 4. A limit of 0 turns this
    // off.
    const std::size_t high = limit_ - limit_ / 10;
    if (limit_ == 0 || open_ < high) {
        return 0;
    }
    return EndOldestWaiting(high - std::min(high, std::max<std::size_t>(limit_ / 20, 1)));
}

// The caller must hold the mutex. Connections with a request in are spared, so more than `keep`
// may remain.
std::size_t ConnectionWatch::EndOldestWaiting(std::size_t keep) {
    std::vector<std::pair<Clock::time_point, Entry*>> waiting;
    for (auto& [connection, entry] : connections_) {
        if (!entry.requestIn && !entry.ended) {
            waiting.emplace_back(entry.waitingSince, &entry);
        }
    }
    const std::size_t excess = open_ > keep ? open_ - keep : 0;
    const std::size_t count = std::min(excess, waiting.size());
    // Moves the oldest `count` entries to the front without sorting the rest.
    std::nth_element(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count), waiting.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < count; ++i) {
        ::shutdown(waiting[i].second->socket, SHUT_RDWR);
        // The socket is shut down but not closed, so its number can't be reused while its owner
        // still holds it. The mark stops Closed from counting it down twice.
        waiting[i].second->ended = true;
        --open_;
    }
    return count;
}

void ConnectionWatch::RequestArrived(const void* connection) {
    std::lock_guard lock(mutex_);
    if (auto found = connections_.find(connection); found != connections_.end()) {
        found->second.requestIn = true;
    }
}

void ConnectionWatch::Replied(const void* connection, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (auto found = connections_.find(connection); found != connections_.end()) {
        found->second.requestIn = false;
        // The wait starts afresh with each reply, so an idle connection is measured from its last
        // answer.
        found->second.waitingSince = now;
    }
}

void ConnectionWatch::Closed(const void* connection) {
    std::lock_guard lock(mutex_);
    const auto found = connections_.find(connection);
    if (found == connections_.end()) {
        return;
    }
    if (!found->second.ended) {
        --open_;
    }
    connections_.erase(found);
}

std::size_t ConnectionWatch::EndOverdue(Clock::time_point now) {
    std::lock_guard lock(mutex_);
    std::size_t ended = 0;
    for (auto& [connection, entry] : connections_) {
        // Exactly the allowed time is still accepted; only a longer wait ends the connection.
        if (!entry.requestIn && !entry.ended && now - entry.waitingSince > requestTime_) {
            ::shutdown(entry.socket, SHUT_RDWR);
            entry.ended = true;
            --open_;
            ++ended;
        }
    }
    return ended;
}

}  // namespace spellspin::server
