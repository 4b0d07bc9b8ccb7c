#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace spellspin::server {

// A few threads for slow work (password hashes) with a bounded queue: when
// it is full, Submit says no at once instead of letting waits grow without
// end, and the caller answers "busy".
class BoundedPool {
public:
    BoundedPool(std::size_t threads, std::size_t maxQueued);
    ~BoundedPool();
    BoundedPool(const BoundedPool&) = delete;
    BoundedPool& operator=(const BoundedPool&) = delete;

    bool Submit(std::function<void()> job);
    // Runs what is queued, then ends the threads; later submissions are refused.
    void Stop();

private:
    void Work();

    std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace spellspin::server
