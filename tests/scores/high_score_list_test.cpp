/*
 * Checks how the high-score list is read from the settings store, how a new score is put in its
 * place and how the list is cleared. Each position has two keys numbered from 1, such as
 * HighScore1name and HighScore1score, and the list ends at the first position without a score or
 * after ten. The tests seed a store, call one of the functions and compare the list read back, or
 * the keys touched on the way, which a recording store notes before it passes the call on.
 */
#include "scores/high_score_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "contracts/settings_keys.h"
#include "platform/store/memory_store.h"

namespace spellspin::scores {
namespace {

namespace keys = contracts::keys;

// A memory store that remembers which keys were written or deleted.
class RecordingStore final : public platform::SettingsStore {
public:
    int32_t GetInt(std::string_view key) const override { return inner.GetInt(key); }
    std::string GetText(std::string_view key) const override { return inner.GetText(key); }
    void SetInt(std::string_view key, int32_t value) override {
        // The key is noted even when the value does not change, so writing an equal value again
        // still counts as a write.
        written.insert(std::string(key));
        inner.SetInt(key, value);
    }
    void SetText(std::string_view key, std::string_view value) override {
        written.insert(std::string(key));
        inner.SetText(key, value);
    }
    bool Has(std::string_view key) const override { return inner.Has(key); }
    void Delete(std::string_view key) override {
        // Noted whether or not the key exists, so an empty set proves that Delete was not called
        // at all.
        deleted.insert(std::string(key));
        inner.Delete(key);
    }
    void Save() override {}

    platform::MemoryStore inner;
    // The sets tell which keys were touched, not how often or in what order. Seeding a store
    // writes as well, so a test that checks for writes after seeding has to clear this set first.
    std::set<std::string> written;
    std::set<std::string> deleted;
};

void Store(platform::SettingsStore& store, const std::vector<Scores>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions count from 1, so list[0] goes to HighScore1. There is no limit of ten here,
        // which lets a test store an eleventh entry.
        const auto n = static_cast<int>(i) + 1;
        store.SetText(keys::HighScoreName(n), list[i].name);
        store.SetInt(keys::HighScoreScore(n), list[i].score);
    }
}

// Names each score after its place: Ranked({200, 150}) gives {200, "p1"} and {150, "p2"}. Nothing
// is sorted, so the caller has to pass the best score first.
std::vector<Scores> Ranked(const std::vector<int32_t>& scores) {
    std::vector<Scores> list;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        list.push_back({scores[i], "p" + std::to_string(i + 1)});
    }
    return list;
}

// The list stored at the start, the score then saved under the name "new", and the list expected
// afterwards.
struct SaveCase {
    std::string name;
    std::vector<Scores> before;
    int32_t score;
    std::vector<Scores> after;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveHighScoreTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveHighScoreTest, InsertsBestFirstAndKeepsTen) {
    RecordingStore store;
    Store(store, GetParam().before);
    store.written.clear();
    SaveHighScore(store, "new", GetParam().score);
    EXPECT_EQ(ReadHighScores(store), GetParam().after);
    // When a full list takes a new score, the entries below it move down one place, and the one
    // pushed out must not turn up at position 11.
    EXPECT_FALSE(store.Has(keys::HighScoreScore(11)));
    EXPECT_FALSE(store.Has(keys::HighScoreName(11)));
}

std::vector<Scores> FullTo50() { return Ranked({500, 450, 400, 350, 300, 250, 200, 150, 100, 50}); }

// Builds an expected list from a copy, so the caller's list stays as it was. The index counts from
// 0 and may equal the size, which appends. With(FullTo50(), 9, {60, "new"}, true) puts 60 in front
// of 50 and then drops 50, leaving ten entries.
std::vector<Scores> With(std::vector<Scores> list, std::size_t at, Scores entry, bool dropLast) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
    if (dropLast) {
        list.pop_back();
    }
    return list;
}

// A new score goes in front of strictly lower ones only. That is why 150 lands behind the stored
// 150, and why 50 finds no place in a full list that ends with 50. The function at the end turns
// each case's name into part of the test name, so the names have to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Lists, SaveHighScoreTest,
    ::testing::Values(
        SaveCase{"IntoEmpty", {}, 10, {{10, "new"}}},
        SaveCase{"EqualGoesAfterEqual", Ranked({200, 150, 100}), 150,
                 {{200, "p1"}, {150, "p2"}, {150, "new"}, {100, "p3"}}},
        SaveCase{"BestTakesFirst", Ranked({200, 150}), 900, {{900, "new"}, {200, "p1"}, {150, "p2"}}},
        SaveCase{"FullKeepsOutEqualToLowest", FullTo50(), 50, FullTo50()},
        SaveCase{"FullDropsLowestForBetter", FullTo50(), 60, With(FullTo50(), 9, {60, "new"}, true)},
        SaveCase{"FullTakesNewBest", FullTo50(), 1000, With(FullTo50(), 0, {1000, "new"}, true)},
        SaveCase{"NegativeAppendsBelowHigher", Ranked({30, 20, 10}), -4,
                 {{30, "p1"}, {20, "p2"}, {10, "p3"}, {-4, "new"}}},
        SaveCase{"NinthBecomesTenth", Ranked({90, 80, 70, 60, 50, 40, 30, 20, 10}), 5,
                 With(Ranked({90, 80, 70, 60, 50, 40, 30, 20, 10}), 9, {5, "new"}, false)}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

TEST(SaveHighScore, IntoEmptyStoreWritesPositionOneOnly) {
    RecordingStore store;
    SaveHighScore(store, "ann", 42);
    EXPECT_EQ(store.written, (std::set<std::string>{"HighScore1name", "HighScore1score"}));
    EXPECT_EQ(store.GetText("HighScore1name"), "ann");
    EXPECT_EQ(store.GetInt("HighScore1score"), 42);
}

TEST(SaveHighScore, FullListRefusingTheScoreWritesNothing) {
    RecordingStore store;
    Store(store, FullTo50());
    store.written.clear();
    SaveHighScore(store, "late", 50);
    EXPECT_TRUE(store.written.empty());
}

TEST(ReadHighScores, GapEndsTheListAndTheNextSaveLeavesWhatLiesBehind) {
    RecordingStore store;
    Store(store, Ranked({300, 200, 100, 50}));
    // Only the score key goes and the name at position 3 stays, so it is the missing score that
    // ends the list.
    store.Delete(keys::HighScoreScore(3));
    EXPECT_EQ(ReadHighScores(store), Ranked({300, 200}));
    // 250 takes position 2 and moves 200 to position 3. That closes the gap, so the untouched
    // entry at position 4 counts as part of the list again.
    SaveHighScore(store, "new", 250);
    EXPECT_EQ(ReadHighScores(store), (std::vector<Scores>{{300, "p1"}, {250, "new"}, {200, "p2"}, {50, "p4"}}));
    EXPECT_EQ(store.GetInt(keys::HighScoreScore(4)), 50);
    EXPECT_EQ(store.GetText(keys::HighScoreName(4)), "p4");
}

TEST(ReadHighScores, StopsAtTen) {
    RecordingStore store;
    Store(store, Ranked({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(ReadHighScores(store).size(), 10U);
}

TEST(ClearLeaderBoard, DeletesTheStoredPositions) {
    RecordingStore store;
    Store(store, Ranked({3, 2}));
    ClearLeaderBoard(store);
    EXPECT_TRUE(ReadHighScores(store).empty());
    // Only the keys of the two filled positions are deleted; the call does not run through all
    // ten.
    EXPECT_EQ(store.deleted,
              (std::set<std::string>{"HighScore1name", "HighScore1score", "HighScore2name", "HighScore2score"}));
}

TEST(ClearLeaderBoard, EmptyStoreDeletesNothing) {
    RecordingStore store;
    ClearLeaderBoard(store);
    EXPECT_TRUE(store.deleted.empty());
}

}  // namespace
}  // namespace spellspin::scores
