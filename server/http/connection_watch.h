#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace spellspin::server {

// The open connections and how long each has waited for its request. A
// request must arrive whole (line and headers) within the request time of
// the connection's opening or of its last reply, however slowly its bytes
// trickle in; the idle time-out alone restarts on every byte, so a client
// sending one byte every few seconds would hold its slot for ever.
//
// When connections run short, the ones that have waited longest for their
// request are ended first, so clients holding sockets open with requests
// that never finish cannot keep a player out: at nine tenths of the limit,
// a new connection ends the oldest waiting ones until another twentieth of
// the limit is free.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    // `limit`: the connections the server keeps open at most; 0: no limit.
    explicit ConnectionWatch(Clock::duration requestTime, std::size_t limit = 0)
        : requestTime_(requestTime), limit_(limit) {}

    // How many waiting connections were ended to make room for this one.
    std::size_t Opened(const void* connection, int socket, Clock::time_point now);
    void RequestArrived(const void* connection);
    void Replied(const void* connection, Clock::time_point now);
    void Closed(const void* connection);

    // Ends every connection still waiting for its request past the request
    // time (its socket is shut down; the HTTP library then closes it as it
    // does any connection its client dropped); how many.
    std::size_t EndOverdue(Clock::time_point now);

private:
    struct Entry {
        int socket = -1;
        Clock::time_point waitingSince;
        bool requestIn = false;
        bool ended = false;
    };

    // Ends the waiting connections that have waited longest, leaving `keep` open.
    std::size_t EndOldestWaiting(std::size_t keep);

    Clock::duration requestTime_;
    std::size_t limit_;
    std::size_t open_ = 0;  // connections not yet ended
    // Also held while a socket is shut down, and by Closed, which the library
    // calls before it closes the socket: a shut-down never reaches a socket
    // number that has been handed to another connection.
    std::mutex mutex_;
    std::unordered_map<const void*, Entry> connections_;
};

}  // namespace spellspin::server
