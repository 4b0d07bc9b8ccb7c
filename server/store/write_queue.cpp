#include "server/store/write_queue.h"

#include <chrono>
#include <vector>

namespace spellspin::server {

namespace {

constexpr std::size_t kMaxBatch = 512;
constexpr auto kGatherTime = std::chrono::microseconds(100);

}  // namespace

WriteQueue::WriteQueue(ConnectionPool& pool, std::size_t maxQueued, LogThrottle& log)
    : pool_(pool), maxQueued_(maxQueued), log_(log), writer_([this] { Work(); }) {}

WriteQueue::~WriteQueue() { Stop(); }

bool WriteQueue::Submit(Write write, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= maxQueued_) {
            return false;
        }
        queue_.push_back(Job{std::move(write), std::move(done)});
    }
    ready_.notify_one();
    return true;
}

void WriteQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    if (writer_.joinable()) {
        writer_.join();
    }
}

void WriteQueue::Work() {
    for (;;) {
        std::deque<Job> batch;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;
            }
            ready_.wait_for(lock, kGatherTime, [this] { return stopping_ || queue_.size() >= kMaxBatch; });
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        Commit(batch);
    }
}

void WriteQueue::Commit(std::deque<Job>& batch) {
    std::vector<bool> written(batch.size(), false);
    bool committed = false;
    try {
        Database& db = pool_.ForThisThread();
        WriteTransaction transaction(db);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            try {
                batch[i].write(db);
                written[i] = true;
            } catch (const std::exception& error) {
                log_.Error(std::string("a write failed: ") + error.what());
                if (!db.InTransaction()) {
                    throw;  // SQLite rolled the whole batch back (disk full, I/O error)
                }
                // Its own savepoint has undone its part; the others go on.
            }
        }
        transaction.Commit();
        committed = true;
    } catch (const std::exception& error) {
        log_.Error(std::string("a batch of writes was not committed: ") + error.what());
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i].done(committed && written[i]);
    }
}

}  // namespace spellspin::server
