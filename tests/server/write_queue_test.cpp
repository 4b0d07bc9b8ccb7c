#include "server/store/write_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "server/store/players.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

class WriteQueueTest : public testing::StoreTest {
protected:
    // Queues adding player "a", then `middle`, then adding "c", behind a write
    // that holds the writer until all three wait, so they share one batch;
    // each result says how its write ended.
    void SubmitOneBatch(WriteQueue& queue, WriteQueue::Write middle, std::vector<std::promise<bool>>& results) {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        ASSERT_TRUE(queue.Submit([released](Database&) { released.wait(); }, [](bool) {}));
        ASSERT_TRUE(queue.Submit([](Database& db) { Players(db).Add("a", PlayerKind::Apple, "", 1); },
                                 [&](bool done) { results[0].set_value(done); }));
        ASSERT_TRUE(queue.Submit(std::move(middle), [&](bool done) { results[1].set_value(done); }));
        ASSERT_TRUE(queue.Submit([](Database& db) { Players(db).Add("c", PlayerKind::Apple, "", 1); },
                                 [&](bool done) { results[2].set_value(done); }));
        release.set_value();
    }

    std::string Logged() {
        log_.Flush(LogThrottle::Clock::time_point::max());
        logger_.Flush();
        return logged_.str();
    }

    std::ostringstream logged_;
    Logger logger_{logged_};
    LogThrottle log_{logger_};
};
// Faults SQLite meets on its own file.
using SqliteWriteQueueTest = WriteQueueTest;

TEST_P(WriteQueueTest, CommitsEachWriteAndSaysSo) {
    ASSERT_TRUE(Players(db()).Add("k", PlayerKind::Facebook, "", 1));
    std::promise<bool> committed;
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_TRUE(queue.Submit([](Database& db) { Players(db).Write("k", Counter::Jewels, 9); },
                                 [&](bool done) { committed.set_value(done); }));
        EXPECT_TRUE(committed.get_future().get());
    }
    EXPECT_EQ(Players(db()).Read("k", Counter::Jewels), 9);
}

TEST_P(WriteQueueTest, AFailingWriteIsUndoneAloneAndTheOthersStand) {
    std::vector<std::promise<bool>> results(3);
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_NO_FATAL_FAILURE(SubmitOneBatch(
            queue,
            [](Database& db) {
                WriteTransaction part(db);
                db.Prepare("INSERT INTO players (key, kind, created_at) VALUES ('b', 'apple', 1)").Run();
                db.Prepare("INSERT INTO players (key, kind, created_at) VALUES ('b', 'apple', 1)").Run();
                part.Commit();
            },
            results));
        EXPECT_TRUE(results[0].get_future().get());
        EXPECT_FALSE(results[1].get_future().get());
        EXPECT_TRUE(results[2].get_future().get());
    }
    EXPECT_TRUE(Players(db()).KeyTaken("a"));
    EXPECT_FALSE(Players(db()).KeyTaken("b"));
    EXPECT_TRUE(Players(db()).KeyTaken("c"));
    EXPECT_NE(Logged().find("a write failed"), std::string::npos);
}

TEST_P(SqliteWriteQueueTest, AFullDiskFailsItsWritesAndTheWriterGoesOn) {
    WriteQueue queue(pool(), 16, log_);
    std::promise<bool> full;
    ASSERT_TRUE(queue.Submit(
        [](Database& db) {
            auto pages = db.Prepare("PRAGMA page_count");
            pages.Step();
            db.Run("PRAGMA max_page_count = " + std::to_string(pages.Int(0)));
            WriteTransaction part(db);
            for (int i = 0; i < 2000; ++i) {
                db.Prepare("INSERT INTO players (key, kind, created_at) VALUES (?1, 'apple', 1)")
                    .Bind(1, std::string(200, 'x') + std::to_string(i))
                    .Run();
            }
            part.Commit();
        },
        [&](bool done) { full.set_value(done); }));
    auto result = full.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(result.get());

    std::promise<bool> later;
    ASSERT_TRUE(queue.Submit([](Database& db) { db.Run("PRAGMA max_page_count = 1000000"); },
                             [&](bool done) { later.set_value(done); }));
    auto laterResult = later.get_future();
    ASSERT_EQ(laterResult.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(laterResult.get());
    queue.Stop();  // the writer may still be inside a promise declared after it
    EXPECT_FALSE(Players(db()).KeyTaken(std::string(200, 'x') + "0"));
}

// SQLite rolls a whole transaction back on some errors (an I/O error, no
// memory); the writer must neither hang on its own lock nor commit half a
// batch, and the other writes of the batch are written alone.
TEST_P(SqliteWriteQueueTest, WhenSQLiteRollsTheBatchBackTheOtherWritesAreWrittenAlone) {
    std::vector<std::promise<bool>> results(3);
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_NO_FATAL_FAILURE(SubmitOneBatch(
            queue,
            [](Database& db) {
                db.Run("ROLLBACK");
                throw DatabaseError("disk I/O error");
            },
            results));
        for (std::size_t i = 0; i < results.size(); ++i) {
            auto future = results[i].get_future();
            ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
            EXPECT_EQ(future.get(), i != 1) << i;
        }
        std::promise<bool> later;
        ASSERT_TRUE(queue.Submit([](Database& db) { Players(db).Add("d", PlayerKind::Apple, "", 1); },
                                 [&](bool done) { later.set_value(done); }));
        auto laterResult = later.get_future();
        ASSERT_EQ(laterResult.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_TRUE(laterResult.get());
        queue.Stop();  // the writer may still be inside a promise declared after it
    }
    EXPECT_TRUE(Players(db()).KeyTaken("a"));
    EXPECT_TRUE(Players(db()).KeyTaken("c"));
    EXPECT_TRUE(Players(db()).KeyTaken("d"));
}

TEST_P(WriteQueueTest, StoppingCommitsWhatIsQueuedThenRefuses) {
    std::atomic<int> committed = 0;
    WriteQueue queue(pool(), 1000, log_);
    ASSERT_TRUE(Players(db()).Add("k", PlayerKind::Facebook, "", 1));
    for (int i = 1; i <= 200; ++i) {
        ASSERT_TRUE(queue.Submit([i](Database& db) { Players(db).Write("k", Counter::Jewels, i); },
                                 [&](bool done) { committed += done ? 1 : 0; }, "k"));
    }
    queue.Stop();
    EXPECT_EQ(committed.load(), 200);
    EXPECT_EQ(Players(db()).Read("k", Counter::Jewels), 200);  // the last one sent
    EXPECT_FALSE(queue.Submit([](Database&) {}, [](bool) {}));
}

TEST_P(WriteQueueTest, AFullQueueRefuses) {
    WriteQueue queue(pool(), 1, log_);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    ASSERT_TRUE(queue.Submit(
        [&, released](Database&) {
            started.set_value();
            released.wait();
        },
        [](bool) {}));
    started.get_future().wait();
    EXPECT_TRUE(queue.Submit([](Database&) {}, [](bool) {}));
    EXPECT_FALSE(queue.Submit([](Database&) {}, [](bool) {}));
    release.set_value();
    queue.Stop();  // the held write still refers to `started`
}

// Batches change their rows in key order, so that batches of two processes
// lock rows in one order and never deadlock; writes to one row keep theirs.
TEST_P(SqliteWriteQueueTest, EachBatchWritesItsRowsInKeyOrder) {
    std::vector<std::string> order;
    {
        WriteQueue queue(pool(), 16, log_);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        ASSERT_TRUE(queue.Submit([released](Database&) { released.wait(); }, [](bool) {}, "a0"));
        for (const char* key : {"c1", "a1", "c2", "b1", "a2"}) {
            ASSERT_TRUE(queue.Submit([&order, key](Database&) { order.emplace_back(key); }, [](bool) {},
                                     std::string_view(key, 1)));
        }
        release.set_value();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1", "c1", "c2"}));
}

using PostgresWriteQueueTest = WriteQueueTest;

// PostgreSQL's commits wait for its journal's sync, so several writers run
// at once; a write held up holds up only the writes queued behind it.
TEST_P(PostgresWriteQueueTest, AHeldWriteLeavesTheOtherWritersGoing) {
    WriteQueue queue(pool(), 64, log_);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(queue.Submit([released](Database&) { released.wait(); }, [](bool) {}, "k0"));
    std::promise<void> first;
    std::atomic<bool> any = false;
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(queue.Submit([](Database&) {},
                                 [&](bool) {
                                     if (!any.exchange(true)) {
                                         first.set_value();
                                     }
                                 },
                                 "k" + std::to_string(i)));
    }
    EXPECT_EQ(first.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    release.set_value();
    queue.Stop();  // the writes still refer to `first`
}

SPELLSPIN_ON_EVERY_BACKEND(WriteQueueTest);

INSTANTIATE_TEST_SUITE_P(Backends, PostgresWriteQueueTest, ::testing::Values(testing::Backend::Postgres),
                         testing::BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, SqliteWriteQueueTest, ::testing::Values(testing::Backend::Sqlite), testing::BackendName);

}  // namespace
}  // namespace spellspin::server
