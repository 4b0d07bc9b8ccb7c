#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/log/log_throttle.h"
#include "server/store/connection_pool.h"

namespace spellspin::server {

// The writers of the frequent small writes (totals, scores, themes). Request
// threads queue them here instead of writing themselves, so a request thread
// never waits for the write lock, a checkpoint or a commit's sync; and a
// writer commits everything queued meanwhile in one transaction, so one
// journal write and one sync serve many requests.
//
// A batch is one transaction without a savepoint per write. When a write in
// it fails, the batch is undone and each of its writes runs again alone, so
// the one that failed is undone alone and the others stand.
//
// SQLite takes one writer at a time, so there is one writer. On PostgreSQL
// a commit waits for the server's sync of its journal (synchronous_commit),
// and while it waits, one writer would write nothing: several writers, each
// with a connection of its own, overlap their round trips and their syncs,
// and PostgreSQL folds commits that wait together into one sync. Each writer
// sends its whole batch at once (libpq's pipeline mode), so a batch costs one
// round trip, not one per write: that about halved a batch's time, and
// doubled the writes a writer commits a second. A write is
// queued by the key of the row it changes, so writes to one row keep their
// order and no two writers of one process wait on each other's rows; each
// batch changes its rows in key order, so batches of two processes may wait
// on each other but never deadlock.
class WriteQueue {
public:
    // A write is one statement, so that a writer can send a whole batch to
    // PostgreSQL at once (see PostgresDatabase::CommitCalls).
    using Write = StatementCall;
    // Called on the writer's thread once the write is committed, with the
    // rows it changed; or with none when it failed and was undone. The
    // writer waits for it.
    using Done = std::function<void(std::optional<std::int64_t> changed)>;

    // Failed writes are counted in `log`: an outage fails every one.
    WriteQueue(ConnectionPool& pool, std::size_t maxQueued, LogThrottle& log);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // `key` names the row the write changes (an account's key). False when
    // the writers' queues together hold `maxQueued` writes, or when stopping.
    bool Submit(Write write, Done done, std::string_view key = {});
    // Commits what is queued, then ends the writers; later writes are refused.
    void Stop();

private:
    struct Job {
        std::string key;
        Write write;
        Done done;
    };
    struct Lane {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<Job> queue;
        bool stopping = false;
        std::thread writer;
    };

    enum class BatchEnd { Committed, Undone, Refused };

    void Work(Lane& lane);
    void Commit(std::vector<Job>& batch);
    // Fills `changed` with each write's rows when the batch is committed.
    BatchEnd CommitTogether(const std::vector<Job>& batch, std::vector<std::optional<std::int64_t>>& changed);
    void CommitAlone(Job& job);

    ConnectionPool& pool_;
    std::size_t maxQueued_;
    std::atomic<std::size_t> queued_ = 0;  // in every lane's queue together
    LogThrottle& log_;
    std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace spellspin::server
