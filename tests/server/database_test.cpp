/*
 * Tests the database layer underneath the stores: schema migration, file settings, transactions,
 * bound values and one connection per thread. Most tests run on every backend, while those that
 * look at the SQLite file itself run on SQLite alone. Data is written through prepared statements
 * and read back to see what a commit, a rollback or a second call left behind.
 */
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
using SqliteFileTest = StoreTest;

TEST_P(DatabaseTest, AFreshFileIsMigratedToTheNewestSchema) {
    EXPECT_EQ(SchemaVersion(db()), NewestSchemaVersion());
    EXPECT_GE(NewestSchemaVersion(), 1);
}

TEST_P(DatabaseTest, MigratingAgainChangesNothing) {
    db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('k', 'apple', 1)").Run();
    // The row inserted before this second run shows whether the tables were made anew: the count
    // must stay at one.
    Migrate(db());
    auto count = db().Prepare("SELECT count(*) FROM players");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
}

TEST_P(DatabaseTest, ADatabaseOfANewerProgramIsRefused) {
    {
        WriteTransaction transaction(db());
        db().StoreSchemaVersion(999);
        // The version has to be committed, since leaving the scope without this would undo it and
        // Migrate would find nothing to refuse.
        transaction.Commit();
    }
    EXPECT_THROW(Migrate(db()), DatabaseError);
}

TEST_P(SqliteFileTest, TheFileIsReadableByItsOwnerAlone) {
    // The struct keyword is needed because a function of the same name hides the type.
    struct stat info {};
    ASSERT_EQ(stat(folder_.File("server.sqlite3").c_str(), &info), 0);
    // The mask leaves just the permission bits; st_mode also holds the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_P(SqliteFileTest, TheJournalIsWriteAhead) {
    auto mode = db().Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.Step());
    EXPECT_EQ(mode.Text(0), "wal");
}

TEST_P(DatabaseTest, AWriteThatFailsHalfWayLeavesTheDataAsItWas) {
    try {
        WriteTransaction transaction(db());
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('a', 'apple', 1)").Run();
        // Breaks the unique key and throws, so the transaction is destroyed without a commit and
        // has to take the first insert back with it.
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('a', 'apple', 1)").Run();
        transaction.Commit();
        FAIL() << "the second insert should have broken the unique key";
    } catch (const DatabaseError&) {
    }
    auto count = db().Prepare("SELECT count(*) FROM players");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 0);
}

TEST_P(DatabaseTest, ATransactionInsideAnotherUndoesOnlyItsOwnPart) {
    {
        WriteTransaction outer(db());
        db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('kept', 'apple', 1)").Run();
        {
            // Ends its scope without a commit, which must undo this insert alone and leave the
            // outer transaction usable for the next one.
            WriteTransaction inner(db());
            db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('undone', 'apple', 1)").Run();
        }
        {
            WriteTransaction inner(db());
            db().Prepare("INSERT INTO players (key, kind, created_at) VALUES ('also kept', 'apple', 1)").Run();
            inner.Commit();
        }
        // The committed inner part becomes lasting only with this commit.
        outer.Commit();
    }
    auto keys = db().Prepare("SELECT key FROM players ORDER BY id");
    std::vector<std::string> kept;
    while (keys.Step()) {
        kept.push_back(keys.Text(0));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"kept", "also kept"}));
}

TEST_P(DatabaseTest, ValuesAreBoundNeverSpliced) {
    const std::string hostile = "x'); DROP TABLE players; --";
    db().Prepare("INSERT INTO players (key, kind, created_at) VALUES (?1, 'apple', 1)").Bind(1, hostile).Run();
    auto read = db().Prepare("SELECT key FROM players");
    ASSERT_TRUE(read.Step());
    // Reading the table at all shows it was not dropped, and the equal text shows the quote went
    // in as data.
    EXPECT_EQ(read.Text(0), hostile);
}

TEST_P(DatabaseTest, ASettingKeepsItsFirstValue) {
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {9};
    EXPECT_EQ(KeepFirst(db(), "s", first), std::vector<unsigned char>({1, 2, 3}));
    // Returns the stored value instead of the one offered, so callers must use the result and not
    // their own argument.
    EXPECT_EQ(KeepFirst(db(), "s", second), std::vector<unsigned char>({1, 2, 3}));
}

TEST_P(DatabaseTest, EachThreadGetsItsOwnConnection) {
    Database* here = &db();
    Database* there = nullptr;
    // Joining before the comparison makes the other thread's write to the pointer visible here.
    std::thread([&] { there = &pool().ForThisThread(); }).join();
    EXPECT_NE(here, there);
    EXPECT_EQ(here, &db());
}

SPELLSPIN_ON_EVERY_BACKEND(DatabaseTest);

// Both suite names are aliases of one fixture. GoogleTest keeps suites apart by the name written
// in TEST_P, which is what allows this one a narrower list of backends.
INSTANTIATE_TEST_SUITE_P(Backends, SqliteFileTest, ::testing::Values(testing::Backend::Sqlite), testing::BackendName);

}  // namespace
}  // namespace spellspin::server
