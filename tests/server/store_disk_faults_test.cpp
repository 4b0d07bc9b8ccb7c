#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "held_writer.h"
#include "server/store/players.h"
#include "server/store/write_queue.h"
#include "store_fixture.h"
#include "support/sqlite_fault_vfs.h"

namespace spellspin::server {
namespace {

// The file layer comes first, so every connection of the store goes through it.
struct FaultingDisk {
    test_support::SqliteFaultVfs disk;
};

// The server's SQLite store on a disk that refuses writes on demand.
class StoreDiskFaultsTest : protected FaultingDisk, public testing::StoreTest {
protected:
    using Changed = std::optional<std::int64_t>;
    static bool Within(std::future<Changed>& result) {
        return result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    }

    std::ostringstream logged_;
    Logger logger_{logged_};
    LogThrottle log_{logger_};
};

// A batch whose commit the disk refuses is undone whole: none of its writes
// is in the file, each is reported failed, the file is sound, and the writer
// commits again once the disk takes writes.
TEST_P(StoreDiskFaultsTest, ABatchTheDiskRefusesIsUndoneWhole) {
    ASSERT_TRUE(Players(db()).Add("before", PlayerKind::Apple, "", 1));
    std::vector<std::promise<Changed>> results(3);
    std::promise<Changed> later;
    {
        WriteQueue queue(pool(), 16, log_);
        {
            testing::HeldWriter held(queue);
            ASSERT_TRUE(held.taken());
            for (std::size_t i = 0; i < results.size(); ++i) {
                const std::string key(1, static_cast<char>('a' + i));
                ASSERT_TRUE(queue.Submit(
                    StatementCall{"INSERT INTO players (key, kind, created_at) VALUES (?1, 'apple', 1)", {key}},
                    [&results, i](Changed changed) { results[i].set_value(changed); }));
            }
            disk.FailWritesAfter(0);
        }
        for (std::size_t i = 0; i < results.size(); ++i) {
            auto result = results[i].get_future();
            ASSERT_TRUE(Within(result)) << i;
            EXPECT_EQ(result.get(), std::nullopt) << "write " << i << " was reported committed on a disk that refused it";
        }
        EXPECT_GT(disk.failedWrites(), 0);
        disk.Disarm();
        ASSERT_TRUE(queue.Submit(Players::WriteCall("before", Counter::Jewels, 5),
                                 [&](Changed changed) { later.set_value(changed); }));
        auto laterResult = later.get_future();
        ASSERT_TRUE(Within(laterResult));
        EXPECT_EQ(laterResult.get(), 1) << "the writer did not recover once the disk took writes";
        queue.Stop();
    }
    Players players(db());
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_FALSE(players.KeyTaken(key)) << key << " of the refused batch is in the file";
    }
    EXPECT_EQ(players.Read("before", Counter::Jewels), 5);
    auto check = db().Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), "ok");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreDiskFaultsTest, ::testing::Values(testing::Backend::Sqlite),
                         testing::BackendName);

}  // namespace
}  // namespace spellspin::server
