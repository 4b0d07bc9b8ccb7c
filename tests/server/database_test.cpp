#include "server/store/database.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "server/store/migrations.h"
#include "server/store/settings_table.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

using testing::StoreTest;
using DatabaseTest = StoreTest;

TEST_F(DatabaseTest, AFreshFileIsMigratedToTheNewestSchema) {
    EXPECT_EQ(SchemaVersion(db()), NewestSchemaVersion());
    EXPECT_GE(NewestSchemaVersion(), 1);
}

TEST_F(DatabaseTest, MigratingAgainChangesNothing) {
    db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('k', 'apple', 1)").Run();
    Migrate(db());
    auto count = db().Prepare("SELECT count(*) FROM players");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
}

TEST_F(DatabaseTest, AFileFromANewerProgramIsRefused) {
    db().Run("PRAGMA user_version = 999");
    EXPECT_THROW(Migrate(db()), DatabaseError);
}

TEST_F(DatabaseTest, TheFileIsReadableByItsOwnerAlone) {
    struct stat info {};
    ASSERT_EQ(stat(folder_.File("server.sqlite3").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DatabaseTest, TheJournalIsWriteAhead) {
    auto mode = db().Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.Step());
    EXPECT_EQ(mode.Text(0), "wal");
}

TEST_F(DatabaseTest, AWriteThatFailsHalfWayLeavesTheDataAsItWas) {
    try {
        WriteTransaction transaction(db());
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('a', 'apple', 1)").Run();
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('a', 'apple', 1)").Run();
        transaction.Commit();
        FAIL() << "the second insert should have broken the unique key";
    } catch (const DatabaseError&) {
    }
    auto count = db().Prepare("SELECT count(*) FROM players");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 0);
}

TEST_F(DatabaseTest, ATransactionInsideAnotherUndoesOnlyItsOwnPart) {
    {
        WriteTransaction outer(db());
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('kept', 'apple', 1)").Run();
        {
            WriteTransaction inner(db());
            db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('undone', 'apple', 1)").Run();
        }
        {
            WriteTransaction inner(db());
            db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('also kept', 'apple', 1)").Run();
            inner.Commit();
        }
        outer.Commit();
    }
    auto count = db().Prepare("SELECT group_concat(key, ',') FROM (SELECT key FROM players ORDER BY id)");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Text(0), "kept,also kept");
}

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
    const std::string hostile = "x'); DROP TABLE players; --";
    db().Prepare("INSERT INTO players (key, kind, created_at) VALUES (?1, 'apple', 1)").Bind(1, hostile).Run();
    auto read = db().Prepare("SELECT key FROM players");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(0), hostile);
}

TEST_F(DatabaseTest, ASettingKeepsItsFirstValue) {
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {9};
    EXPECT_EQ(KeepFirst(db(), "s", first), std::vector<unsigned char>({1, 2, 3}));
    EXPECT_EQ(KeepFirst(db(), "s", second), std::vector<unsigned char>({1, 2, 3}));
}

TEST_F(DatabaseTest, EachThreadGetsItsOwnConnection) {
    Database* here = &db();
    Database* there = nullptr;
    std::thread([&] { there = &pool_.ForThisThread(); }).join();
    EXPECT_NE(here, there);
    EXPECT_EQ(here, &db());
}

}  // namespace
}  // namespace spellspin::server
