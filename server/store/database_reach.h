#pragma once

#include <atomic>

namespace spellspin::server {

// Whether the PostgreSQL server answers, shared by the connections of one
// pool. Once one of them has given up waiting for it, the others refuse at
// once instead of each waiting out the same outage, so a request thread
// stays free for the requests that need no database; the pool's own check
// finds the server answering again and lifts it.
class DatabaseReach {
public:
    bool down() const { return down_.load(std::memory_order_acquire); }
    // Each is true for the call that changed the state.
    bool MarkDown() { return !down_.exchange(true, std::memory_order_acq_rel); }
    bool MarkUp() { return down_.exchange(false, std::memory_order_acq_rel); }

private:
    std::atomic<bool> down_{false};
};

}  // namespace spellspin::server
