#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/store/sqlite_store.h"
#include "support/sqlite_fault_vfs.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

// The settings file under a layer that counts the syncs reaching the disk and
// fails writes on demand, as a full or failing disk does.
class SqliteStoreFaultsTest : public ::testing::Test {
protected:
    SqliteStoreFaultsTest() { log.SetEcho(false); }

    std::string path() const { return folder.File("settings.sqlite3"); }

    test_support::TempFolder folder;
    test_support::SqliteFaultVfs disk;
    Log log;
};

// A write is on the disk when the call returns: each one syncs, so a power
// cut just after it loses nothing (a process kill alone cannot tell this).
TEST_F(SqliteStoreFaultsTest, EveryWriteSyncsBeforeItReturns) {
    auto store = SqliteStore::Open(path(), log);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 5; ++i) {
        const int64_t before = disk.syncs();
        store->SetInt("jewels", i);
        EXPECT_GT(disk.syncs(), before) << "write " << i << " returned before it reached the disk";
        const int64_t beforeText = disk.syncs();
        store->SetText("username", "Ann " + std::to_string(i));
        EXPECT_GT(disk.syncs(), beforeText) << "text write " << i << " returned before it reached the disk";
    }
}

// A write the disk refuses says so in the log, leaves the file as it was
// before (the value stored earlier, read back by a fresh open), and the
// store goes on writing once the disk takes writes again.
TEST_F(SqliteStoreFaultsTest, ARefusedWriteIsLoggedAndLeavesTheFileWhole) {
    {
        auto store = SqliteStore::Open(path(), log);
        ASSERT_NE(store, nullptr);
        store->SetInt("jewels", 7);
        store->SetText("username", "Ann");
        log.Drain();
        disk.FailWritesAfter(0);
        store->SetInt("jewels", 8);
        store->SetText("username", "Bo");
        disk.Disarm();
        EXPECT_GT(disk.failedWrites(), 0);
        std::string said;
        for (const std::string& line : log.Drain()) {
            said += line + "\n";
        }
        EXPECT_NE(said.find("settings store: cannot"), std::string::npos) << said;
        EXPECT_NE(said.find("jewels"), std::string::npos) << said;
        store->SetInt("trophies", 3);
    }
    auto reopened = SqliteStore::Open(path(), log);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("jewels"), 7);
    EXPECT_EQ(reopened->GetText("username"), "Ann");
    EXPECT_EQ(reopened->GetInt("trophies"), 3);
}

}  // namespace
}  // namespace spellspin::platform
