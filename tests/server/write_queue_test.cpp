#include "server/store/write_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "held_writer.h"
#include "server/store/players.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

using testing::HeldWriter;
using testing::NoChange;
using Changed = std::optional<std::int64_t>;

StatementCall AddPlayer(std::string key) {
    return StatementCall{"INSERT INTO players (key, kind, created_at) VALUES (?1, 'apple', 1)", {std::move(key)}};
}

Changed Within(std::promise<Changed>& result) {
    auto future = result.get_future();
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return future.get();
}

class WriteQueueTest : public testing::StoreTest {
protected:
    // Queues adding player "a", then `middle`, then adding "c", while the
    // writer is held, so that they share one batch; each result says what
    // its write changed.
    void SubmitOneBatch(WriteQueue& queue, StatementCall middle, std::vector<std::promise<Changed>>& results) {
        HeldWriter held(queue);
        ASSERT_TRUE(held.taken());
        const std::vector<StatementCall> calls = {AddPlayer("a"), std::move(middle), AddPlayer("c")};
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ASSERT_TRUE(queue.Submit(calls[i], [&results, i](Changed changed) { results[i].set_value(changed); }));
        }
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

TEST_P(WriteQueueTest, CommitsEachWriteAndSaysWhatItChanged) {
    ASSERT_TRUE(Players(db()).Add("k", PlayerKind::Facebook, "", 1));
    std::promise<Changed> found;
    std::promise<Changed> missing;
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_TRUE(queue.Submit(Players::WriteCall("k", Counter::Jewels, 9),
                                 [&](Changed changed) { found.set_value(changed); }));
        ASSERT_TRUE(queue.Submit(Players::WriteCall("stranger", Counter::Jewels, 9),
                                 [&](Changed changed) { missing.set_value(changed); }));
        EXPECT_EQ(Within(found), 1);
        EXPECT_EQ(Within(missing), 0);
    }
    EXPECT_EQ(Players(db()).Read("k", Counter::Jewels), 9);
}

// On PostgreSQL the batch goes as one pipeline, which the failed statement
// cuts short; its transaction must be undone whole and the writer's session
// left fit for the next batch.
TEST_P(WriteQueueTest, AFailingWriteIsUndoneAloneAndTheOthersStand) {
    std::vector<std::promise<Changed>> results(3);
    std::promise<Changed> later;
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_NO_FATAL_FAILURE(SubmitOneBatch(
            queue, StatementCall{"INSERT INTO players (key, kind, created_at) VALUES ('b', 'apple', 1), ('b', 'apple', 1)", {}},
            results));
        EXPECT_EQ(Within(results[0]), 1);
        EXPECT_EQ(Within(results[1]), std::nullopt);
        EXPECT_EQ(Within(results[2]), 1);
        ASSERT_TRUE(queue.Submit(AddPlayer("d"), [&](Changed changed) { later.set_value(changed); }));
        EXPECT_EQ(Within(later), 1);
    }
    EXPECT_TRUE(Players(db()).KeyTaken("a"));
    EXPECT_FALSE(Players(db()).KeyTaken("b"));
    EXPECT_TRUE(Players(db()).KeyTaken("c"));
    EXPECT_TRUE(Players(db()).KeyTaken("d"));
    EXPECT_NE(Logged().find("a write failed"), std::string::npos);
}

TEST_P(SqliteWriteQueueTest, AFullDiskFailsItsWritesAndTheWriterGoesOn) {
    auto pages = db().Prepare("PRAGMA page_count");
    ASSERT_TRUE(pages.Step());
    const std::string full = "PRAGMA max_page_count = " + std::to_string(pages.Int(0));
    // 2,000 keys of 200 characters and more: far more than the pages left.
    const StatementCall fill{"INSERT INTO players (key, kind, created_at) "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                             "SELECT hex(zeroblob(100)) || i, 'apple', 1 FROM n",
                             {}};
    WriteQueue queue(pool(), 16, log_);
    std::promise<Changed> limited;
    std::promise<Changed> filled;
    ASSERT_TRUE(queue.Submit(StatementCall{full, {}}, [&](Changed changed) { limited.set_value(changed); }));
    ASSERT_TRUE(queue.Submit(fill, [&](Changed changed) { filled.set_value(changed); }));
    EXPECT_NE(Within(limited), std::nullopt);
    EXPECT_EQ(Within(filled), std::nullopt);

    std::promise<Changed> later;
    ASSERT_TRUE(queue.Submit(StatementCall{"PRAGMA max_page_count = 1000000", {}},
                             [&](Changed changed) { later.set_value(changed); }));
    EXPECT_NE(Within(later), std::nullopt);
    queue.Stop();  // the writer may still be inside a promise declared after it
    EXPECT_FALSE(Players(db()).KeyTaken(std::string(200, '0') + "1"));
}

// SQLite rolls a whole transaction back on some errors (an I/O error, no
// memory); the writer must neither hang on its own lock nor commit half a
// batch, nor let the writes after it commit alone as the batch, and the
// other writes of the batch are written alone.
TEST_P(SqliteWriteQueueTest, WhenSQLiteRollsTheBatchBackTheOtherWritesAreWrittenAlone) {
    std::vector<std::promise<Changed>> results(3);
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_NO_FATAL_FAILURE(SubmitOneBatch(queue, StatementCall{"ROLLBACK", {}}, results));
        EXPECT_EQ(Within(results[0]), 1);
        EXPECT_EQ(Within(results[1]), std::nullopt);
        EXPECT_EQ(Within(results[2]), 1) << "the write after the rollback was committed outside its batch";
        std::promise<Changed> later;
        ASSERT_TRUE(queue.Submit(AddPlayer("d"), [&](Changed changed) { later.set_value(changed); }));
        EXPECT_EQ(Within(later), 1);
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
        ASSERT_TRUE(queue.Submit(Players::WriteCall("k", Counter::Jewels, i),
                                 [&](Changed changed) { committed += changed == 1 ? 1 : 0; }, "k"));
    }
    queue.Stop();
    EXPECT_EQ(committed.load(), 200);
    EXPECT_EQ(Players(db()).Read("k", Counter::Jewels), 200);  // the last one sent
    EXPECT_FALSE(queue.Submit(NoChange(), [](Changed) {}));
}

TEST_P(WriteQueueTest, AFullQueueRefuses) {
    WriteQueue queue(pool(), 1, log_);
    HeldWriter held(queue);
    ASSERT_TRUE(held.taken());
    EXPECT_TRUE(queue.Submit(NoChange(), [](Changed) {}));
    EXPECT_FALSE(queue.Submit(NoChange(), [](Changed) {}));
    held.Release();
    queue.Stop();
}

// Batches change their rows in key order, so that batches of two processes
// lock rows in one order and never deadlock; writes to one row keep theirs.
TEST_P(SqliteWriteQueueTest, EachBatchWritesItsRowsInKeyOrder) {
    db().Run("CREATE TABLE written (n INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    {
        WriteQueue queue(pool(), 16, log_);
        HeldWriter held(queue, "a0");
        ASSERT_TRUE(held.taken());
        for (const char* name : {"c1", "a1", "c2", "b1", "a2"}) {
            ASSERT_TRUE(queue.Submit(StatementCall{"INSERT INTO written (name) VALUES (?1)", {std::string(name)}},
                                     [](Changed) {}, std::string_view(name, 1)));
        }
    }
    std::vector<std::string> order;
    auto written = db().Prepare("SELECT name FROM written ORDER BY n");
    while (written.Step()) {
        order.push_back(written.Text(0));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1", "c1", "c2"}));
}

using PostgresWriteQueueTest = WriteQueueTest;

// PostgreSQL's commits wait for its journal's sync, so several writers run
// at once; a write held up holds up only the writes queued behind it.
TEST_P(PostgresWriteQueueTest, AHeldWriteLeavesTheOtherWritersGoing) {
    WriteQueue queue(pool(), 64, log_);
    HeldWriter held(queue, "k0");
    ASSERT_TRUE(held.taken());
    std::promise<void> first;
    std::atomic<bool> any = false;
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(queue.Submit(NoChange(),
                                 [&](Changed) {
                                     if (!any.exchange(true)) {
                                         first.set_value();
                                     }
                                 },
                                 "k" + std::to_string(i)));
    }
    EXPECT_EQ(first.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    held.Release();
    queue.Stop();  // the writes still refer to `first`
}

// A writer connects on its first batch, which fails while the database is
// down; the writer must answer "busy" and go on once it is back.
TEST_P(PostgresWriteQueueTest, AWriterThatCannotConnectAnswersBusyAndGoesOnOnceItCan) {
    WriteQueue queue(pool(), 16, log_);
    cluster_->Stop();
    std::promise<Changed> refused;
    ASSERT_TRUE(queue.Submit(NoChange(), [&](Changed changed) { refused.set_value(changed); }));
    EXPECT_EQ(Within(refused), std::nullopt);
    cluster_->Start();
    Changed later;
    for (int asked = 0; asked < 1'000'000 && !later; ++asked) {
        std::promise<Changed> answer;
        ASSERT_TRUE(queue.Submit(NoChange(), [&](Changed changed) { answer.set_value(changed); }));
        later = Within(answer);
    }
    EXPECT_EQ(later, 1) << "the writer never wrote again";
}

// A check that waits for the commit fails there, after every statement
// succeeded: the batch is undone, and its writes run again alone.
TEST_P(PostgresWriteQueueTest, ABatchWhoseCommitFailsIsUndoneAndItsWritesRunAlone) {
    db().Run("CREATE TABLE once (n INTEGER NOT NULL, CONSTRAINT one UNIQUE (n) DEFERRABLE INITIALLY DEFERRED)");
    std::vector<std::promise<Changed>> results(3);
    {
        WriteQueue queue(pool(), 16, log_);
        ASSERT_NO_FATAL_FAILURE(SubmitOneBatch(queue, StatementCall{"INSERT INTO once (n) VALUES (1), (1)", {}}, results));
        EXPECT_EQ(Within(results[0]), 1);
        EXPECT_EQ(Within(results[1]), std::nullopt);
        EXPECT_EQ(Within(results[2]), 1);
    }
    EXPECT_TRUE(Players(db()).KeyTaken("a"));
    EXPECT_TRUE(Players(db()).KeyTaken("c"));
    auto once = db().Prepare("SELECT count(*) FROM once");
    ASSERT_TRUE(once.Step());
    EXPECT_EQ(once.Int(0), 0);
}

SPELLSPIN_ON_EVERY_BACKEND(WriteQueueTest);

INSTANTIATE_TEST_SUITE_P(Backends, PostgresWriteQueueTest, ::testing::Values(testing::Backend::Postgres),
                         testing::BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, SqliteWriteQueueTest, ::testing::Values(testing::Backend::Sqlite), testing::BackendName);

}  // namespace
}  // namespace spellspin::server
