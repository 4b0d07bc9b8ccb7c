#include "server/store/write_queue.h"

#include <algorithm>
#include <chrono>

namespace spellspin::server {

namespace {

constexpr std::size_t kMaxBatch = 512;
constexpr auto kGatherTime = std::chrono::microseconds(100);
// Enough writers that the commits' syncs overlap with the other writers'
// round trips at a few hundred connections, and few enough that two or
// three server processes stay far below PostgreSQL's connection limit.
constexpr std::size_t kPostgresWriters = 8;

}  // namespace

WriteQueue::WriteQueue(ConnectionPool& pool, std::size_t maxQueued, LogThrottle& log)
    : pool_(pool), maxQueued_(maxQueued), log_(log) {
    const std::size_t count = pool.dialect() == Dialect::Postgres ? kPostgresWriters : 1;
    for (std::size_t i = 0; i < count; ++i) {
        lanes_.push_back(std::make_unique<Lane>());
    }
    for (auto& lane : lanes_) {
        lane->writer = std::thread([this, &lane = *lane] { Work(lane); });
    }
}

WriteQueue::~WriteQueue() { Stop(); }

bool WriteQueue::Submit(Write write, Done done, std::string_view key) {
    Lane& lane = *lanes_[std::hash<std::string_view>{}(key) % lanes_.size()];
    {
        std::lock_guard lock(lane.mutex);
        if (lane.stopping) {
            return false;
        }
        if (queued_.fetch_add(1) >= maxQueued_) {
            --queued_;
            return false;
        }
        lane.queue.push_back(Job{std::string(key), std::move(write), std::move(done)});
    }
    lane.ready.notify_one();
    return true;
}

void WriteQueue::Stop() {
    for (auto& lane : lanes_) {
        {
            std::lock_guard lock(lane->mutex);
            lane->stopping = true;
        }
        lane->ready.notify_all();
    }
    for (auto& lane : lanes_) {
        if (lane->writer.joinable()) {
            lane->writer.join();
        }
    }
}

void WriteQueue::Work(Lane& lane) {
    for (;;) {
        // Before gathering, so that what comes in meanwhile joins the batch.
        pool_.WaitForCheckpoints();
        std::vector<Job> batch;
        {
            std::unique_lock lock(lane.mutex);
            lane.ready.wait(lock, [&lane] { return lane.stopping || !lane.queue.empty(); });
            if (lane.queue.empty()) {
                return;
            }
            lane.ready.wait_for(lock, kGatherTime,
                                [&lane] { return lane.stopping || lane.queue.size() >= kMaxBatch; });
            while (!lane.queue.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(lane.queue.front()));
                lane.queue.pop_front();
            }
            queued_ -= batch.size();
        }
        Commit(batch);
    }
}

void WriteQueue::Commit(std::vector<Job>& batch) {
    // Stable, so that writes to one row keep the order they came in.
    std::stable_sort(batch.begin(), batch.end(), [](const Job& a, const Job& b) { return a.key < b.key; });
    std::vector<std::optional<std::int64_t>> changed;
    const BatchEnd end = CommitTogether(batch, changed);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (end == BatchEnd::Undone) {
            CommitAlone(batch[i]);
        } else {
            batch[i].done(end == BatchEnd::Committed ? changed[i] : std::nullopt);
        }
    }
}

// A batch the database could not take at all (it is unreachable or too
// busy) is refused whole, since running its writes one by one would only
// wait as many times.
WriteQueue::BatchEnd WriteQueue::CommitTogether(const std::vector<Job>& batch,
                                                std::vector<std::optional<std::int64_t>>& changed) {
    std::vector<StatementCall> calls;
    calls.reserve(batch.size());
    for (const Job& job : batch) {
        calls.push_back(job.write);
    }
    try {
        const std::vector<std::int64_t> rows = pool_.ForThisThread().CommitCalls(calls);
        changed.assign(rows.begin(), rows.end());
        return BatchEnd::Committed;
    } catch (const DatabaseError& error) {
        if (!error.busy()) {
            return BatchEnd::Undone;
        }
        log_.Error(std::string("a batch of writes was not committed: ") + error.what());
        return BatchEnd::Refused;
    } catch (const std::exception&) {
        return BatchEnd::Undone;
    }
}

void WriteQueue::CommitAlone(Job& job) {
    std::optional<std::int64_t> changed;
    try {
        changed = pool_.ForThisThread().CommitCalls(std::span(&job.write, 1)).front();
    } catch (const std::exception& error) {
        log_.Error(std::string("a write failed: ") + error.what());
    }
    job.done(changed);
}

}  // namespace spellspin::server
