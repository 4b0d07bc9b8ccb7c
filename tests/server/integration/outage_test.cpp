#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>

#include <sqlite3.h>

#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The PostgreSQL server stops answering under a running game server: the
// player hears "server busy" within two seconds, requests that need no
// database go on, the log holds a few counted lines, and once the database
// is back the server serves again by itself, having lost nothing it had
// acknowledged.
class OutageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        AddPlayer("fb-1");
        ASSERT_EQ(Body("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "25"}}), "saved");
    }

    HttpResult Jewels() { return Get("/user_get_jewels.php", {{"id", "fb-1"}}); }

    // Through the outage: how long the first refusal took, having checked
    // that every request needing the database is refused as busy in time
    // and that one needing none is answered.
    double RefusedThroughout() {
        const auto start = Clock::now();
        const HttpResult first = Jewels();
        const double firstSeconds = SecondsSince(start);
        EXPECT_EQ(first.status, 503) << first.body;
        EXPECT_EQ(first.body, "server busy, try again later");
        EXPECT_LT(firstSeconds, 2.0);

        // A write while the database is away is not acknowledged.
        const auto writeStart = Clock::now();
        EXPECT_EQ(Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "40"}}).status, 503);
        EXPECT_LT(SecondsSince(writeStart), 2.0);

        const auto dailyStart = Clock::now();
        EXPECT_EQ(Get("/daily_get_game.php", {{"date", "2026-03-01"}}).status, 200);
        EXPECT_LT(SecondsSince(dailyStart), 1.0);

        int refusedInTime = 0;
        for (int i = 0; i < 200; ++i) {
            const auto one = Clock::now();
            refusedInTime += Jewels().status == 503 && SecondsSince(one) < 2.0 ? 1 : 0;
        }
        EXPECT_EQ(refusedInTime, 200);
        return firstSeconds;
    }

    // Asks until the server answers from the database again: how long that took.
    double SecondsToRecover() {
        const auto start = Clock::now();
        while (SecondsSince(start) < 30) {
            const HttpResult result = Jewels();
            if (result.status == 200) {
                return SecondsSince(start);
            }
            EXPECT_EQ(result.status, 503) << result.body;
        }
        ADD_FAILURE() << "the server did not recover within 30 s";
        return 30;
    }

    // The acknowledged 25 stays, or the unacknowledged 40 arrived whole;
    // and writes are taken again.
    void NothingAcknowledgedWasLost() {
        const std::string jewels = Jewels().body;
        EXPECT_TRUE(jewels == "25" || jewels == "40") << jewels;
        EXPECT_EQ(Body("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "50"}}), "saved");
        EXPECT_EQ(Jewels().body, "50");
    }

    // Errors are counted, so an outage that failed hundreds of requests
    // writes a handful of lines.
    void TheLogHoldsAFewLines() {
        std::istringstream output(server_->Output());
        int lines = 0;
        for (std::string line; std::getline(output, line);) {
            ++lines;
        }
        EXPECT_LT(lines, 30) << server_->Output();
    }

    void ThroughAnOutage(const char* kind, const std::function<void()>& begin, const std::function<void()>& end) {
        begin();
        const double toBusy = RefusedThroughout();
        end();
        const double toSuccess = SecondsToRecover();
        std::cout << kind << " database: first 503 after " << toBusy << " s, first success " << toSuccess
                  << " s after its end\n";
        NothingAcknowledgedWasLost();
        TheLogHoldsAFewLines();
    }
};

TEST_P(OutageTest, APausedDatabaseIsBusyWithinTwoSecondsAndTheServerRecoversByItself) {
    ThroughAnOutage("paused", [this] { cluster_->Pause(); }, [this] { cluster_->Resume(); });
}

TEST_P(OutageTest, AStoppedDatabaseIsBusyNotAServerErrorAndTheServerRecoversByItself) {
    ThroughAnOutage("stopped", [this] { cluster_->Stop(); }, [this] { cluster_->Start(); });
}

INSTANTIATE_TEST_SUITE_P(Backends, OutageTest, ::testing::Values(Backend::Postgres), BackendName);

// SQLite's outage is another process keeping the file's write lock: writes
// are answered "server busy" within two seconds, reads go on beside it, and
// writes are taken again once the lock is let go.
using SqliteLockTest = ServerTest;

TEST_P(SqliteLockTest, AFileLockedByAnotherProcessIsBusyWithinTwoSecondsForWritesOnly) {
    AddPlayer("fb-1");
    ASSERT_EQ(Body("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "25"}}), "saved");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.File("server.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto start = Clock::now();
    const HttpResult refused = Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "40"}});
    const double seconds = SecondsSince(start);
    EXPECT_EQ(refused.status, 503) << refused.body;
    EXPECT_LT(seconds, 2.0);
    std::cout << "locked file: a write refused after " << seconds << " s\n";
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "25");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Body("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "50"}}), "saved");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "50");
}

INSTANTIATE_TEST_SUITE_P(Backends, SqliteLockTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace spellspin::server::testing
