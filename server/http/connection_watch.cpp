#include "server/http/connection_watch.h"

#include <sys/socket.h>

namespace spellspin::server {

void ConnectionWatch::Opened(const void* connection, int socket, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    connections_[connection] = Entry{socket, now, false, false};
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
        found->second.waitingSince = now;
    }
}

void ConnectionWatch::Closed(const void* connection) {
    std::lock_guard lock(mutex_);
    connections_.erase(connection);
}

std::size_t ConnectionWatch::EndOverdue(Clock::time_point now) {
    std::lock_guard lock(mutex_);
    std::size_t ended = 0;
    for (auto& [connection, entry] : connections_) {
        if (!entry.requestIn && !entry.ended && now - entry.waitingSince > requestTime_) {
            ::shutdown(entry.socket, SHUT_RDWR);
            entry.ended = true;
            ++ended;
        }
    }
    return ended;
}

}  // namespace spellspin::server
