/*
 * Checks how a replacement tile is drawn: the tile kind, the level and a coin choose a list
 * number, then a random index picks the entry from that list. The first suite fixes that choice as
 * a table, and the rest run whole draws against the inventories. A tile carries its list number as
 * text in its value, which lets the tests trace a draw back to its list. Fixed seeds make each run
 * repeat the same draws.
 */
#include "board/draw_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace spellspin::board {
namespace {

bool InList(const Inventory& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

struct ListCase {
    TileKind kind;
    int32_t level;
    int32_t coin;
    std::optional<int32_t> list;
};

class ReplacementListNumberTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ReplacementListNumberTest, FollowsTheLevelTable) {
    const ListCase& c = GetParam();
    EXPECT_EQ(ReplacementListNumber(c.kind, c.level, c.coin), c.list)
        << (c.kind == TileKind::kOnset ? "onset" : "rime") << " level " << c.level << " coin "
        << c.coin;
}

constexpr TileKind kO = TileKind::kOnset;
constexpr TileKind kR = TileKind::kRime;

// From level 1 up the rows follow min(level, cap) + coin, with cap 3 for onsets and 2 for rimes:
// onset level 2 with coin 1 gives 3, onset level 20 with coin 1 gives 4, rime level 20 with coin 0
// gives 2. At level 0 the coin changes nothing and the list is 1. A negative level has no list.
INSTANTIATE_TEST_SUITE_P(
    Levels, ReplacementListNumberTest,
    ::testing::Values(ListCase{kO, -1, 1, std::nullopt}, ListCase{kR, -5, 0, std::nullopt},
                      ListCase{kO, 0, 0, 1}, ListCase{kO, 0, 1, 1}, ListCase{kR, 0, 1, 1},
                      ListCase{kO, 1, 0, 1}, ListCase{kO, 1, 1, 2}, ListCase{kR, 1, 0, 1},
                      ListCase{kR, 1, 1, 2}, ListCase{kO, 2, 0, 2}, ListCase{kO, 2, 1, 3},
                      ListCase{kR, 2, 0, 2}, ListCase{kR, 2, 1, 3}, ListCase{kO, 3, 0, 3},
                      ListCase{kO, 3, 1, 4}, ListCase{kR, 3, 0, 2}, ListCase{kR, 3, 1, 3},
                      ListCase{kO, 20, 1, 4}, ListCase{kO, 20, 0, 3}, ListCase{kR, 20, 1, 3},
                      ListCase{kR, 20, 0, 2}));

class DrawReplacementTileTest : public ::testing::Test {
protected:
    // Built anew for each test, so one test may alter its lists without affecting the others.
    Inventories inventories = Inventories::Standard();
};

// A twin generator replays the draws in the documented order: the coin
// first where the level has one, then the index into the chosen list.
TEST_F(DrawReplacementTileTest, DrawsCoinThenIndexInThatOrder) {
    for (const TileKind kind : {TileKind::kOnset, TileKind::kRime}) {
        for (int32_t level = 0; level <= 5; ++level) {
            platform::Random random(1234 + static_cast<uint64_t>(level));
            // The same seed gives the same stream, but the two stay in step only while both make
            // the same calls with the same bounds.
            platform::Random twin(1234 + static_cast<uint64_t>(level));
            const auto& lists = kind == TileKind::kOnset ? inventories.onsets : inventories.rimes;
            for (int draw = 0; draw < 200; ++draw) {
                // Range excludes its upper bound, so the coin is 0 or 1. Drawing one at level 0
                // would shift all later values of the twin.
                const int32_t coin = level >= 1 ? twin.Range(0, 2) : 0;
                const int32_t list = *ReplacementListNumber(kind, level, coin);
                const Inventory& inventory = lists[static_cast<std::size_t>(list - 1)];
                const int32_t index = twin.Range(0, static_cast<int32_t>(inventory.size()));
                const Tile expected{inventory[static_cast<std::size_t>(index)],
                                    std::to_string(list)};
                ASSERT_EQ(DrawReplacementTile(inventories, kind, level, random), expected)
                    << "level " << level << " draw " << draw;
            }
        }
    }
}

TEST_F(DrawReplacementTileTest, NegativeLevelDrawsNothingAndConsumesNoRandom) {
    platform::Random random(99);
    platform::Random twin(99);
    EXPECT_EQ(DrawReplacementTile(inventories, TileKind::kOnset, -1, random), std::nullopt);
    EXPECT_EQ(DrawReplacementTile(inventories, TileKind::kRime, -3, random), std::nullopt);
    // Had a call above consumed a value, random would be ahead of twin and the two numbers would
    // almost surely differ.
    EXPECT_EQ(random.Range(0, 1000000), twin.Range(0, 1000000));
}

struct LevelValuesCase {
    TileKind kind;
    int32_t level;
    std::vector<int32_t> lists;  // the lists it may draw from, all of them seen
};

class DrawValuesTest : public ::testing::TestWithParam<LevelValuesCase> {};

TEST_P(DrawValuesTest, DrawsOnlyFromTheLevelsLists) {
    const LevelValuesCase& c = GetParam();
    const Inventories inventories = Inventories::Standard();
    const auto& lists = c.kind == TileKind::kOnset ? inventories.onsets : inventories.rimes;
    platform::Random random(7);
    std::map<int32_t, int> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const std::optional<Tile> tile = DrawReplacementTile(inventories, c.kind, c.level, random);
        ASSERT_TRUE(tile.has_value());
        const int32_t list = std::stoi(tile->value);
        // Has to precede the lookup below, because it keeps list - 1 inside the array.
        ASSERT_TRUE(std::find(c.lists.begin(), c.lists.end(), list) != c.lists.end())
            << "value " << tile->value << " at level " << c.level;
        ASSERT_TRUE(InList(lists[static_cast<std::size_t>(list - 1)], tile->text))
            << tile->text << " is not in list " << list;
        ++seen[list];
    }
    // The keys can only come from c.lists, so equal sizes mean each allowed list was drawn at
    // least once.
    EXPECT_EQ(seen.size(), c.lists.size());
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawValuesTest,
                         ::testing::Values(LevelValuesCase{kO, 0, {1}}, LevelValuesCase{kR, 0, {1}},
                                           LevelValuesCase{kO, 1, {1, 2}},
                                           LevelValuesCase{kR, 1, {1, 2}},
                                           LevelValuesCase{kO, 2, {2, 3}},
                                           LevelValuesCase{kR, 2, {2, 3}},
                                           LevelValuesCase{kO, 5, {3, 4}},
                                           LevelValuesCase{kR, 5, {2, 3}}));

// Frequencies are checked on a fixed seed, so the outcome never depends on luck.
TEST_F(DrawReplacementTileTest, LevelOneShowsTwoAboutHalfTheTime) {
    for (const TileKind kind : {TileKind::kOnset, TileKind::kRime}) {
        platform::Random random(2024);
        constexpr int kDraws = 10000;
        int twos = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            twos += DrawReplacementTile(inventories, kind, 1, random)->value == "2" ? 1 : 0;
        }
        // For 10000 fair coins the standard deviation of the share is 0.005, so the tolerance is
        // four deviations wide.
        EXPECT_NEAR(static_cast<double>(twos) / kDraws, 0.5, 0.02);
    }
}

TEST_F(DrawReplacementTileTest, RimeListThreeGivesOolTwiceAsOftenAsAnotherEntry) {
    platform::Random random(31337);
    std::map<std::string, int> counts;
    int fromListThree = 0;
    for (int draw = 0; draw < 60000; ++draw) {
        const Tile tile = *DrawReplacementTile(inventories, TileKind::kRime, 2, random);
        if (tile.value == "3") {
            ++counts[tile.text];
            ++fromListThree;
        }
    }
    // Level 2 takes rime list 2 or 3, so about 30000 draws are counted, some 600 for each of the
    // 50 entries and 1200 for "ool". Taking "ool" out leaves 48 other texts, hence the divisor
    // below and a ratio near 1200 / 600 = 2.
    ASSERT_EQ(counts.size(), 49u);  // 50 entries, "ool" twice
    const double others = static_cast<double>(fromListThree - counts["ool"]) / 48.0;
    EXPECT_NEAR(counts["ool"] / others, 2.0, 0.25);
    EXPECT_NEAR(static_cast<double>(counts["ool"]) / fromListThree, 2.0 / 50.0, 0.005);
}

TEST_F(DrawReplacementTileTest, EmptyChosenListYieldsNothing) {
    // Index 3 is list 4, which an onset draw at level 3 reaches with coin 1. Coin 0 still gives
    // list 3, so both outcomes occur in the loop.
    inventories.onsets[3].clear();
    platform::Random random(5);
    int empties = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const std::optional<Tile> tile =
            DrawReplacementTile(inventories, TileKind::kOnset, 3, random);
        if (!tile) {
            ++empties;
        } else {
            EXPECT_EQ(tile->value, "3");
        }
    }
    // Without this the test would also pass if the emptied list were never chosen.
    EXPECT_GT(empties, 0);
}

}  // namespace
}  // namespace spellspin::board
