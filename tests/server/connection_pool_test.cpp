#include "server/store/connection_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "server/log/log_throttle.h"
#include "server/log/logger.h"
#include "server/store/players.h"
#include "server/store/write_queue.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

using ConnectionPoolTest = testing::StoreTest;

TEST_P(ConnectionPoolTest, EachThreadKeepsAConnectionOfItsOwn) {
    Database* mine = &pool().ForThisThread();
    EXPECT_EQ(&pool().ForThisThread(), mine);
    Database* other = std::async(std::launch::async, [this] { return &pool().ForThisThread(); }).get();
    EXPECT_NE(other, mine);
}

// A thread remembers the connection it used last; a pool made where an
// ended one lived must not be handed the old pool's connection.
TEST(ConnectionPool, ANewPoolNeverHandsOutAConnectionOfAnEndedOne) {
    test_support::TempFolder folder;
    std::optional<ConnectionPool> pool;  // each pool at the same address
    for (int i = 0; i < 3; ++i) {
        const std::string key = "k" + std::to_string(i);
        pool.emplace(folder.File(key + ".sqlite3"));
        ASSERT_TRUE(Players(pool->ForThisThread()).Add(key, PlayerKind::Apple, "", 1));
        pool.reset();
        pool.emplace(folder.File(key + ".sqlite3"));
        EXPECT_TRUE(Players(pool->ForThisThread()).KeyTaken(key));
        pool.reset();
    }
}

// Two server processes on one file: each pool has its own writer gate and
// checkpointer, as each process has, and SQLite's locks are all they share.
// Each writer commits without a pause, so a checkpoint that pauses only its
// own writer never sees the journal whole and it grows with every commit.
TEST(ConnectionPool, TwoPoolsOnOneFileKeepTheJournalBounded) {
    constexpr int kAccounts = 2000;
    constexpr int kWritesPerCommit = 64;
    constexpr int kCommitsEach = 1500;
    // The checkpointer starts the journal over past 16 MiB; the rest is what
    // these writers, far faster than a server's, add while it catches up
    // (about 20 MiB here). Unbounded, it takes all they write, about 180 MiB.
    constexpr std::uintmax_t kBound = std::uintmax_t{64} << 20;

    test_support::TempFolder folder;
    const std::string file = folder.File("server.sqlite3");
    ConnectionPool first(file);
    ConnectionPool second(file);
    for (int i = 0; i < kAccounts; ++i) {
        ASSERT_TRUE(Players(first.ForThisThread()).Add("k" + std::to_string(i), PlayerKind::Apple, "", 1));
    }

    const auto write = [&](ConnectionPool& pool, int seed) {
        Database& db = pool.ForThisThread();
        std::uintmax_t largest = 0;
        std::vector<StatementCall> batch;
        for (int commit = 0; commit < kCommitsEach; ++commit) {
            batch.clear();
            for (int i = 0; i < kWritesPerCommit; ++i) {
                const int account = (seed + commit * kWritesPerCommit + i * 31) % kAccounts;
                batch.push_back(Players::WriteCall("k" + std::to_string(account), Counter::Jewels, commit));
            }
            db.CommitCalls(batch);
            std::error_code error;
            largest = std::max(largest, std::filesystem::file_size(file + "-wal", error));
        }
        return largest;
    };
    auto firstLargest = std::async(std::launch::async, write, std::ref(first), 0);
    auto secondLargest = std::async(std::launch::async, write, std::ref(second), 7);
    const std::uintmax_t largest = std::max(firstLargest.get(), secondLargest.get());
    EXPECT_LT(largest, kBound) << "the journal reached " << (largest >> 20) << " MiB";
}

// One process with many accounts: each score write dirties pages no other
// write in its batch shares, so copying them into the database file and
// syncing it takes the disk longer than the writer takes to write them. A
// writer left to run ahead of the copy grew the journal far past the size
// where it is started over (30 to 100 MiB at a million accounts), and the
// pause that started it over had all that difference to copy and sync.
TEST(ConnectionPool, AWriterFasterThanTheCopyKeepsTheJournalBounded) {
    constexpr int kAccounts = 400000;
    constexpr int kInFlight = 64;  // a server's connections, each waiting for its reply
    constexpr int kWrites = 60000;
    // 16 MiB, and what the writer adds while the last rounds catch up (about
    // 22 MiB in all here). Left free, it reached 32 to 39 MiB.
    constexpr std::uintmax_t kBound = std::uintmax_t{28} << 20;

    test_support::TempFolder folder;
    const std::string file = folder.File("server.sqlite3");
    ConnectionPool pool(file);
    pool.ForThisThread().Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(kAccounts) +
                             ") INSERT INTO players (key, kind, created_at) SELECT 'k' || i, 'apple', 1 FROM n; "
                             "PRAGMA wal_checkpoint(TRUNCATE)");

    std::mutex mutex;
    std::condition_variable replied;
    int inFlight = 0;
    int unchanged = 0;
    std::uintmax_t largest = 0;
    std::ostringstream logged;
    Logger logger(logged);
    LogThrottle log(logger);
    WriteQueue queue(pool, 4 * kInFlight, log);
    std::mt19937 random(7);
    for (int i = 1; i <= kWrites; ++i) {
        {
            std::unique_lock lock(mutex);
            replied.wait(lock, [&] { return inFlight < kInFlight; });
            ++inFlight;
        }
        const std::string key = "k" + std::to_string(random() % kAccounts + 1);
        const bool queued = queue.Submit(
            Players::WriteCall(key, Counter::BestScore, i),
            [&](std::optional<std::int64_t> changed) {
                std::error_code error;
                const std::uintmax_t size = std::filesystem::file_size(file + "-wal", error);
                {
                    const std::lock_guard lock(mutex);
                    --inFlight;
                    unchanged += changed != 1;
                    largest = std::max(largest, error ? 0 : size);
                }
                replied.notify_one();
            },
            key);
        ASSERT_TRUE(queued);
    }
    queue.Stop();
    EXPECT_EQ(unchanged, 0);
    EXPECT_LT(largest, kBound) << "the journal reached " << (largest >> 20) << " MiB";
}

SPELLSPIN_ON_EVERY_BACKEND(ConnectionPoolTest);

}  // namespace
}  // namespace spellspin::server
