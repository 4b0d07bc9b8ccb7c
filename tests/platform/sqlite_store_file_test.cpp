/*
 * Tests what the settings store does with its file on a real disk: the permissions it gets, what
 * an orderly save leaves in it, and how a damaged, locked or hand-edited file is met. Each test
 * starts with a new temporary folder and log from the fixture, brings the file into some state,
 * opens a store on it and checks the values read back, the files beside it and the lines drained
 * from the log. A healthy open must log nothing, and a damaged one exactly one line. The
 * parameterised suites share the same fixture and differ only in how the file is harmed or which
 * value is put into it.
 */
#include "platform/store/sqlite_store.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <algorithm>

#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // More bits than the mask below can leave, so a file that cannot be looked up never equals
        // an expected mode such as 0600.
        return 07777;
    }
    // Drops the file type bits: a regular file's 0100600 becomes 0600.
    return st.st_mode & 0777;
}

// Binary, so the bytes can be compared exactly. A file that cannot be opened reads as an empty
// string, the same as an empty file.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the folder first, since an ofstream does not. The stream is a temporary that closes at the
// end of its statement, so the bytes are in the file on return.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A store with enough keys to span many database pages, closed cleanly.
void WriteFullStore(const std::string& path) {
    // A log of its own keeps anything said during this setup out of the fixture's log, whose lines
    // the tests count.
    Log log;
    log.SetEcho(false);
    auto store = SqliteStore::Open(path, log);
    ASSERT_NE(store, nullptr);
    // 400 texts of 200 bytes are 80000 bytes, about 20 pages of 4096 even before the keys, well
    // over the 8 that Truncate asks for.
    for (int i = 0; i < 400; ++i) {
        store->SetText("HighScore" + std::to_string(i) + "name", std::string(200, 'n'));
    }
    // Brings the values into the main file, the only one that Truncate measures and cuts.
    store->Save();
}

// Keeps only the first `share` of a full store's file.
void Truncate(const std::string& path, double share) {
    WriteFullStore(path);
    const auto size = fs::file_size(path);
    // Above 32768 bytes a share of 0.5 still leaves more than four pages of 4096, and 0.001 leaves
    // at least 32 bytes, so the file is cut short and not simply empty.
    ASSERT_GT(size, 8u * 4096u);
    fs::resize_file(path, static_cast<std::uintmax_t>(static_cast<double>(size) * share));
}

class SqliteFileTest : public ::testing::Test {
protected:
    SqliteFileTest() { log.SetEcho(false); }

    // In a subfolder, so that SetAside lists only what lies beside the store and not, say, a copy
    // made in the outer folder.
    std::string path() const { return folder.File("data/settings.db"); }

    std::unique_ptr<SqliteStore> Open() { return SqliteStore::Open(path(), log); }

    // Files the store set aside in its folder.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> out;
        // Throws if the folder does not exist yet, so call it after an open or a WriteFile. The
        // entries come in no set order.
        for (const auto& entry : fs::directory_iterator(fs::path(path()).parent_path())) {
            if (entry.path().filename().string().starts_with("settings.db.damaged-")) {
                out.push_back(entry.path());
            }
        }
        return out;
    }

    Log log;
    test_support::TempFolder folder;
};

TEST_F(SqliteFileTest, CreatesTheFolderAndAFileReadableByTheUserAlone) {
    // With nothing masked, 0600 can only come from the store. The umask belongs to the whole
    // process, so it is put back before the first assertion that could leave the test.
    const mode_t old = ::umask(0);  // even with a permissive umask
    auto store = Open();
    ::umask(old);
    ASSERT_NE(store, nullptr);
    store->SetInt("proMode", 1);
    EXPECT_EQ(ModeOf(path()), 0600u);
    // Looked for while the store is still open: SQLite removes these two when the last connection
    // closes in good order.
    for (const char* companion : {"-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(path() + companion)) << companion;
        EXPECT_EQ(ModeOf(path() + companion), 0600u) << companion;
    }
    EXPECT_TRUE(log.Drain().empty());
}

TEST_F(SqliteFileTest, ExistingFileIsMadePrivate) {
    // SQLite takes a file of no bytes for an empty database, so this is no case of damage; only
    // the mode, 0644, has to change.
    WriteFile(path(), "");
    fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ModeOf(path()), 0600u);
}

TEST_F(SqliteFileTest, SaveLeavesEverythingInTheOneFile) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetText("jewels", "17");
    store->SetInt("cur_theme", 4);
    store->Save();
    // a copy of the main file alone, as a crash right after an orderly save
    // would leave it, holds every value
    const std::string copy = folder.File("copy.db");
    // Copied while the store is still open, so that closing it cannot be what completed the file.
    fs::copy_file(path(), copy);
    auto copied = SqliteStore::Open(copy, log);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetText("jewels"), "17");
    EXPECT_EQ(copied->GetInt("cur_theme"), 4);
    EXPECT_TRUE(log.Drain().empty());
}

struct Damage {
    std::string name;
    // Makes GoogleTest print the case's name in place of its raw bytes.
    friend void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }
    std::function<void(const std::string& path)> harm;
};

class DamagedFileTest : public SqliteFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndTheStoreOpensEmpty) {
    GetParam().harm(path());
    // Read before the open, which replaces the file, to compare with the one set aside byte for
    // byte.
    const std::string damaged = ReadAll(path());

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Has("HighScore1name"));
    EXPECT_EQ(store->GetText("HighScore1name"), "");

    const auto aside = SetAside();
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(ReadAll(aside[0]), damaged);
    // Also empties the log, so that the check at the end sees only what the reopening says.
    const auto lines = log.Drain();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], StartsWith("ERROR the settings file " + path() + " is damaged"));
    EXPECT_THAT(lines[0], HasSubstr(aside[0].string()));

    // the fresh store works and keeps what it is given
    store->SetText("jewels", "5");
    // Closes the first store before the next opens; assigning alone would open the second while
    // the first still held the file.
    store.reset();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetText("jewels"), "5");
    EXPECT_EQ(ModeOf(path()), 0600u);
    EXPECT_TRUE(log.Drain().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Harms, DamagedFileTest,
    ::testing::Values(
        Damage{"GarbageBytes", [](const std::string& p) { WriteFile(p, std::string(5000, '\x7f') + "not a store"); }},
        Damage{"TextFile", [](const std::string& p) { WriteFile(p, "jewels=17\ntrophies=2\n"); }},
        Damage{"HeaderOnly",
               [](const std::string& p) {
                   // The explicit 16 keeps the zero byte that ends SQLite's signature, where the
                   // plain constructor would stop at 15. With 84 more bytes this is a whole
                   // 100-byte header: a right signature followed by nonsense.
                   WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(84, '\xff'));
               }},
        Damage{"TruncatedToHalf", [](const std::string& p) { Truncate(p, 0.5); }},
        Damage{"TruncatedInsideTheFirstPage", [](const std::string& p) { Truncate(p, 0.001); }}),
    [](const auto& info) { return info.param.name; });

// The counterpart to the truncated cases: the same large file, uncut. Key 399 is the last one
// written.
TEST_F(SqliteFileTest, HealthyFileIsNotMovedAside) {
    WriteFullStore(path());
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetText("HighScore399name"), std::string(200, 'n'));
    EXPECT_TRUE(SetAside().empty());
    EXPECT_TRUE(log.Drain().empty());
}

TEST_F(SqliteFileTest, ASecondDamagedFileInTheSameSecondKeepsTheFirst) {
    WriteFile(path(), "first damage");
    // The store returned here is a temporary and is closed by the end of the statement, so the
    // next WriteFile replaces a file nobody holds open.
    ASSERT_NE(Open(), nullptr);
    WriteFile(path(), "second damage");
    ASSERT_NE(Open(), nullptr);
    const auto aside = SetAside();
    ASSERT_THAT(aside, SizeIs(2));
    std::vector<std::string> contents{ReadAll(aside[0]), ReadAll(aside[1])};
    // The folder may list the two files in either order.
    std::sort(contents.begin(), contents.end());
    EXPECT_THAT(contents, ::testing::ElementsAre("first damage", "second damage"));
}

TEST_F(SqliteFileTest, AFileLockedByAnotherProgramIsNeverSetAside) {
    WriteFullStore(path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps every other connection out, so the store cannot read the
    // file at all.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    // No store, rather than a fresh one: a file that is merely busy still holds good settings.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(SetAside().empty());

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the COMMIT alone keeps the lock; closing the connection releases
    // it.
    sqlite3_close(other);
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetText("HighScore399name"), std::string(200, 'n'));
}

TEST_F(SqliteFileTest, AnEmptyKeyIsAKeyLikeAnyOther) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL,
    // not as ''. The key must still be the same one that "" finds.
    store->SetText(std::string_view{}, "empty");
    EXPECT_TRUE(store->Has(""));
    EXPECT_EQ(store->GetText(std::string_view{}), "empty");
    EXPECT_TRUE(log.Drain().empty());
}

// What another program or a hand edit may leave in the file: only a 32-bit
// integer reads as a number, anything else as 0, never cut down to one.
struct StoredValueCase {
    const char* name;
    const char* value;  // an SQL literal
    int32_t asInt;
};

class StoredValueTest : public SqliteFileTest, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValueTest, OnlyA32BitIntegerReadsAsANumber) {
    // Opens and closes a store once, so that the settings table exists for the insert below.
    Open().reset();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // The literal goes in unquoted, so the value keeps the SQL type the case gives it.
    const std::string insert = std::string("INSERT INTO settings (key, value) VALUES ('proMode', ") +
                               GetParam().value + ")";
    EXPECT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("proMode"), GetParam().asInt);
    // Holds even for NULL: the key is there although its number reads as 0.
    EXPECT_TRUE(store->Has("proMode"));
}

// Both limits of 32 bits pass and their neighbours give 0. Cut down to its low 32 bits, 4294967297
// (2^32 + 1) would read as 1, and so would -9223372036854775807. The stored type counts as well:
// 1.0, '1' and X'01' all give 0.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(StoredValueCase{"One", "1", 1}, StoredValueCase{"Int32Max", "2147483647", 2147483647},
                      StoredValueCase{"Int32Min", "-2147483648", -2147483647 - 1},
                      StoredValueCase{"TwoToThe32PlusOne", "4294967297", 0},
                      StoredValueCase{"Int32MaxPlusOne", "2147483648", 0},
                      StoredValueCase{"Int32MinMinusOne", "-2147483649", 0},
                      StoredValueCase{"NearInt64Min", "-9223372036854775807", 0},
                      StoredValueCase{"Real", "1.0", 0}, StoredValueCase{"DigitsAsText", "'1'", 0},
                      StoredValueCase{"Blob", "X'01'", 0}, StoredValueCase{"Null", "NULL", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spellspin::platform
