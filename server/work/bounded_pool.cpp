/*
 * Runs submitted jobs on a fixed set of threads, which take them from the front of one shared
 * queue. The mutex guards the queue and the stopping flag, and the condition variable wakes
 * threads that wait for either to change.
 */
#include "server/work/bounded_pool.h"

namespace spellspin::server {

BoundedPool::BoundedPool(std::size_t threads, std::size_t maxQueued) : maxQueued_(maxQueued) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

BoundedPool::~BoundedPool() { Stop(); }

bool BoundedPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // Only waiting jobs count towards the limit; one already taken by a thread has left the
        // queue.
        if (stopping_ || queue_.size() >= maxQueued_) {
            return false;
        }
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

void BoundedPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_) {
        // Lets Stop run again, as when the destructor follows an explicit call: joined threads are
        // skipped.
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void BoundedPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;  // stopping, and nothing left to run
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so other threads can take jobs meanwhile. A job must not throw:
        // an exception leaving the thread's function ends the process.
        job();
    }
}

}  // namespace spellspin::server
