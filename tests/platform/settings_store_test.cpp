/*
 * Holds both settings stores to one contract: a key has a single value, integer or text, and the
 * last write decides which. Each table row is a sequence of writes plus the expected reads of one
 * key, and the parameterised test runs each row against the memory store, an SQLite file, and the
 * same file closed and opened again. Two further tests cover how OpenSettingsStore picks a store,
 * including the change to memory when the path cannot hold a database.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/log/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

using namespace std::string_literals;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// What the store holds for one key after a sequence of writes.
struct ContractCase {
    std::string name;
    // GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
    // failure messages instead of the raw contents of the struct.
    friend void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(SettingsStore&)> writes;
    std::string key;
    // Expected from GetInt: 0 when the key is absent or holds text, even text made of digits such
    // as "17".
    int32_t asInt;
    // Expected from GetText: empty when the key is absent or holds an integer.
    std::string asText;
    // Tells a stored 0 or empty text from an absent key, which the two reads above cannot do.
    bool has;
};

// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores. The NUL row needs the s suffix on its literals: it keeps all three bytes of "a\0b",
// where a plain literal turned into a string would stop after the "a".
const ContractCase kContract[] = {
    {"AbsentKey", [](SettingsStore&) {}, "proMode", 0, "", false},
    {"Int", [](SettingsStore& s) { s.SetInt("proMode", 1); }, "proMode", 1, "", true},
    {"TextReadAsIntIsZero", [](SettingsStore& s) { s.SetText("jewels", "17"); }, "jewels", 0, "17", true},
    {"IntReadAsTextIsEmpty", [](SettingsStore& s) { s.SetInt("numJewels", 17); }, "numJewels", 17, "", true},
    {"IntReplacesText",
     [](SettingsStore& s) {
         // Both types share one slot: after the integer 3 is written, the text "4" must be gone,
         // so the text read gives "" and not "4".
         s.SetText("theme", "4");
         s.SetInt("theme", 3);
     },
     "theme", 3, "", true},
    {"TextReplacesInt",
     [](SettingsStore& s) {
         // The text "0" reads as integer 0, so a leftover 12 from the earlier write would show.
         s.SetInt("jewels", 12);
         s.SetText("jewels", "0");
     },
     "jewels", 0, "0", true},
    {"IntReplacesInt",
     [](SettingsStore& s) {
         s.SetInt("lang", 2);
         s.SetInt("lang", 1);
     },
     "lang", 1, "", true},
    {"TextReplacesText",
     [](SettingsStore& s) {
         s.SetText("theme_1", "false");
         s.SetText("theme_1", "true");
     },
     "theme_1", 0, "true", true},
    {"DeleteInt",
     [](SettingsStore& s) {
         s.SetInt("firstrun", 1);
         s.Delete("firstrun");
     },
     "firstrun", 0, "", false},
    {"DeleteText",
     [](SettingsStore& s) {
         s.SetText("username", "Ann");
         s.Delete("username");
     },
     "username", 0, "", false},
    {"DeleteAbsentKey", [](SettingsStore& s) { s.Delete("username"); }, "username", 0, "", false},
    {"DeleteLeavesOtherKeys",
     [](SettingsStore& s) {
         // The deleted key begins with the name of the kept one, so a delete that matched by
         // prefix or pattern could be caught here.
         s.SetInt("volume", 1);
         s.SetInt("volume_on", 1);
         s.Delete("volume_on");
     },
     "volume", 1, "", true},
    {"WriteAfterDelete",
     [](SettingsStore& s) {
         s.SetInt("volume", 1);
         s.Delete("volume");
         s.SetText("volume", "on");
     },
     "volume", 0, "on", true},
    {"KeysAreCaseSensitive", [](SettingsStore& s) { s.SetInt("proMode", 1); }, "promode", 0, "", false},
    {"CaseVariantsAreSeparateKeys",
     [](SettingsStore& s) {
         // The keys differ only in case. If they were folded together, the second write would turn
         // the expected 500 into 7.
         s.SetInt("HighScore1score", 500);
         s.SetInt("highscore1score", 7);
     },
     "HighScore1score", 500, "", true},
    {"Int32Max", [](SettingsStore& s) { s.SetInt("temp_score_int", kMax); }, "temp_score_int", kMax, "", true},
    {"Int32Min", [](SettingsStore& s) { s.SetInt("temp_score_int", kMin); }, "temp_score_int", kMin, "", true},
    {"IntZeroIsPresent", [](SettingsStore& s) { s.SetInt("proMode", 0); }, "proMode", 0, "", true},
    {"EmptyTextIsPresent", [](SettingsStore& s) { s.SetText("user_id", ""); }, "user_id", 0, "", true},
    {"EmptyTextView", [](SettingsStore& s) { s.SetText("user_id", std::string_view{}); }, "user_id", 0, "", true},
    {"Utf8Text", [](SettingsStore& s) { s.SetText("username", "Zoë 小明 🎲"); }, "username", 0, "Zoë 小明 🎲", true},
    {"TextWithLineBreaksAndQuotes", [](SettingsStore& s) { s.SetText("words_made", "spell\nspin 'x' \"y\""); },
     "words_made", 0, "spell\nspin 'x' \"y\"", true},
    {"TextWithANulByte", [](SettingsStore& s) { s.SetText("blob", "a\0b"s); }, "blob", 0, "a\0b"s, true},
    {"LongText", [](SettingsStore& s) { s.SetText("words_made", std::string(100'000, 'w')); }, "words_made", 0,
     std::string(100'000, 'w'), true},
    {"Utf8Key", [](SettingsStore& s) { s.SetInt("clé", 5); }, "clé", 5, "", true},
    {"KeyWithSpaces", [](SettingsStore& s) { s.SetText("Game Over", "x"); }, "Game Over", 0, "x", true},
};

// SqliteReopened differs from Sqlite only in closing the store between the writes and the reads,
// which proves that the values reached the file.
enum class Medium { Memory, Sqlite, SqliteReopened };

std::string MediumName(Medium medium) {
    switch (medium) {
        case Medium::Memory: return "Memory";
        case Medium::Sqlite: return "Sqlite";
        case Medium::SqliteReopened: return "SqliteReopened";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return "?";
}

class StoreContractTest : public ::testing::TestWithParam<std::tuple<Medium, ContractCase>> {
protected:
    StoreContractTest() { log.SetEcho(false); }

    // Each SQLite call uses the same path in the fixture's folder, so a second call within one
    // test finds what the first store wrote. GoogleTest builds a new fixture for each test, so
    // rows do not see each other's data.
    std::unique_ptr<SettingsStore> Open() {
        if (std::get<0>(GetParam()) == Medium::Memory) {
            return std::make_unique<MemoryStore>();
        }
        return SqliteStore::Open(folder.File("settings.db"), log);
    }

    Log log;
    test_support::TempFolder folder;
};

TEST_P(StoreContractTest, ReadsGiveTheLastWriteOfEitherType) {
    const auto& [medium, c] = GetParam();
    std::unique_ptr<SettingsStore> store = Open();
    ASSERT_NE(store, nullptr);
    c.writes(*store);
    if (medium == Medium::SqliteReopened) {
        // Closes the first store before the second opens. Without the reset, the assignment would
        // run Open while the old store still held the file, and only then destroy it.
        store.reset();
        store = Open();
        ASSERT_NE(store, nullptr);
    }
    EXPECT_EQ(store->GetInt(c.key), c.asInt);
    EXPECT_EQ(store->GetText(c.key), c.asText);
    EXPECT_EQ(store->Has(c.key), c.has);
    // Absent keys and reads of the other type are ordinary results here, so no store may log a
    // line for them.
    EXPECT_TRUE(log.Drain().empty());
}

// Combine crosses each medium with each row, so a new row is tested on all three media without
// further code.
INSTANTIATE_TEST_SUITE_P(Contract, StoreContractTest,
                         ::testing::Combine(::testing::Values(Medium::Memory, Medium::Sqlite, Medium::SqliteReopened),
                                            ::testing::ValuesIn(kContract)),
                         [](const auto& info) {
                             // Joins both parts, giving names such as
                             // SqliteReopened_IntZeroIsPresent.
                             return MediumName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

TEST(OpenSettingsStoreTest, MemoryPathGivesAStoreThatEndsWithTheRun) {
    Log log;
    log.SetEcho(false);
    auto store = OpenSettingsStore(":memory:", log);
    ASSERT_NE(store, nullptr);
    // SQLite also knows ":memory:" as a name for a database in memory; the cast shows that the
    // project's own MemoryStore is chosen instead.
    EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    store->SetInt("proMode", 1);
    EXPECT_EQ(store->GetInt("proMode"), 1);
}

TEST(OpenSettingsStoreTest, UnusablePathFallsBackToMemoryWithAnError) {
    Log log;
    log.SetEcho(false);
    test_support::TempFolder folder;
    // a folder where the file should be: no database can be made there
    std::filesystem::create_directory(folder.path() / "settings.db");
    auto store = OpenSettingsStore(folder.File("settings.db"), log);
    ASSERT_NE(store, nullptr);
    // The caller still gets a working store, and learns only from the log that its settings will
    // be lost.
    EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    store->SetText("jewels", "3");
    EXPECT_EQ(store->GetText("jewels"), "3");
    const auto lines = log.Drain();
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared, so the lines logged before it may change freely.
    EXPECT_EQ(lines.back(), "ERROR settings will not be kept after this run");
    // The failed attempt must leave what it found at the path untouched.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "settings.db"));
}

}  // namespace
}  // namespace spellspin::platform
