#include "server/store/connection_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "server/store/players.h"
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

SPELLSPIN_ON_EVERY_BACKEND(ConnectionPoolTest);

}  // namespace
}  // namespace spellspin::server
