#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/log/log_throttle.h"
#include "server/store/connection_pool.h"

namespace spellspin::server {

// The writer of the frequent small writes (totals, scores, themes). Request
// threads queue them here instead of writing themselves, so a request thread
// never waits for the write lock or a checkpoint while its other connections
// wait on it; and the writer commits everything queued meanwhile in one
// BEGIN IMMEDIATE transaction, so one journal write serves many requests.
// Each write runs in a savepoint of its own: one that fails is rolled back
// alone.
class WriteQueue {
public:
    using Write = std::function<void(Database&)>;
    // Called on the writer's thread once the write is committed (true), or
    // failed and was undone (false).
    using Done = std::function<void(bool committed)>;

    // Failed writes are counted in `log`: an outage fails every one.
    WriteQueue(ConnectionPool& pool, std::size_t maxQueued, LogThrottle& log);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // False when the queue is full or stopping.
    bool Submit(Write write, Done done);
    // Commits what is queued, then ends the writer; later writes are refused.
    void Stop();

private:
    struct Job {
        Write write;
        Done done;
    };

    void Work();
    void Commit(std::deque<Job>& batch);

    ConnectionPool& pool_;
    std::size_t maxQueued_;
    LogThrottle& log_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace spellspin::server
