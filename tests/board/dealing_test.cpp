/*
 * Checks that DealBoard deals a reproducible board from the inventories, a random generator and an
 * optional daily number. ReplayDraws repeats the expected draws on a second generator with the
 * same seed, and the boards must match it for many seeds. Other tests check what holds for a
 * finished board: title tiles in place, no repeats except in onset slot 12, and numbers within
 * range. The last group spoils the inventories and expects CheckInventories to name the fault and
 * DealBoard to refuse before it draws.
 */
#include "board/dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace spellspin::board {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The title tiles are fixed rather than drawn: the onset one goes in onset slot 1 and the two
// rimes in rime slots 1 and 2. The title onset is worth 2, the rimes 1 each.
const Tile kTitleOnsetTile{std::string(kTitleOnset), "2"};
const Tile kTitleRime1Tile{std::string(kTitleRime1), "1"};
const Tile kTitleRime2Tile{std::string(kTitleRime2), "1"};

// The draws of one dealing, replayed on a twin generator in the documented
// order, so a change of order shows as a different board.
struct Replay {
    GameNumber number;
    std::vector<std::string> onsets;
    std::vector<std::string> rimes;
};

// Draws in this order: the onset number, eleven onsets, the rime number unless a daily number is
// given, then twelve rimes. Every rejected draw also uses up a number from the generator, so the
// redraw rules must match those of DealBoard as exactly as the order does.
Replay ReplayDraws(const Inventories& inventories, uint64_t seed,
                   std::optional<GameNumber> daily) {
    platform::Random twin(seed);
    auto draw = [&twin](const Inventory& list) {
        // The upper bound of Range is exclusive, so the list's size is a valid limit for an index.
        return list[static_cast<std::size_t>(twin.Range(0, static_cast<int32_t>(list.size())))];
    };
    const Inventory& onsets = inventories.onsets[0];
    const Inventory& rimes = inventories.rimes[0];
    Replay replay;
    // Drawn even when a daily number replaces it just below, so the onsets that follow are the
    // same with and without one.
    replay.number.onset = twin.Range(0, 10);
    if (daily) {
        replay.number = *daily;
    }
    // Slot 3 is missing because nothing is drawn for it. Slot 1 is drawn although the board shows
    // the title tile there.
    for (int slot : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        std::string onset = draw(onsets);
        // Slots up to 11 redraw until the onset is new, which takes ten distinct onsets. Slot 12
        // gets a single redraw and keeps the result even if it repeats; with just ten onsets a
        // loop here would never end.
        if (slot < 12) {
            while (Holds(replay.onsets, onset)) {
                onset = draw(onsets);
            }
        } else if (Holds(replay.onsets, onset)) {
            onset = draw(onsets);
        }
        replay.onsets.push_back(onset);
    }
    // Falls between onsets and rimes. A daily game skips this draw, so its rimes come from other
    // draws than those of a solo game with the same seed.
    if (!daily) {
        replay.number.rime = twin.Range(0, 100);
    }
    // Starting the list with the title rimes makes the loop below reject them as repeats. The
    // finished list has 2 + 12 = 14 entries.
    replay.rimes = {std::string(kTitleRime1), std::string(kTitleRime2)};
    for (int slot = 1; slot <= 12; ++slot) {
        std::string rime = draw(rimes);
        while (Holds(replay.rimes, rime)) {
            rime = draw(rimes);
        }
        replay.rimes.push_back(rime);
    }
    return replay;
}

// Deals one board from a fresh generator. If dealing was refused, the error text is recorded
// first, and value() then throws instead of reading an empty optional.
DealtBoard Deal(const Inventories& inventories, uint64_t seed, std::optional<GameNumber> daily) {
    platform::Random random(seed);
    DealOutcome outcome = DealBoard(inventories, random, daily);
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    return std::move(outcome.board).value();
}

// Eleven distinct onsets: slot 12 may then find a new onset on its second draw.
Inventories ElevenOnsets() {
    Inventories inventories = Inventories::Standard();
    inventories.onsets[0].push_back("gl");
    return inventories;
}

// Exactly twelve rimes besides the title rimes, plus repeats.
Inventories TightRimes() {
    Inventories inventories = Inventories::Standard();
    // Sixteen entries but fourteen distinct, since "ay" and "in" come twice. Two of those are the
    // title rimes, which leaves the twelve that dealing needs.
    inventories.rimes[0] = {"ell", "in", "ay", "ill", "ow", "it", "ew", "at",
                            "ap", "ip", "ash", "ag", "ick", "ack", "ay", "in"};
    return inventories;
}

class DealBoardTest : public ::testing::Test {
protected:
    const Inventories standard = Inventories::Standard();
};

TEST_F(DealBoardTest, ConsumesDrawsInTheDealingOrder) {
    // The standard list makes slot 12 redraw each time, the eleven onsets only sometimes, and the
    // tight rimes force many redraws. With 40 seeds, each with and without a daily number, that is
    // 240 boards.
    const std::vector<Inventories> variants = {standard, ElevenOnsets(), TightRimes()};
    for (std::size_t v = 0; v < variants.size(); ++v) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            for (const std::optional<GameNumber> daily :
                 {std::optional<GameNumber>{}, std::optional<GameNumber>{GameNumber{3, 7}}}) {
                const DealtBoard board = Deal(variants[v], seed, daily);
                const Replay replay = ReplayDraws(variants[v], seed, daily);
                ASSERT_EQ(board.onsetPickedList, replay.onsets) << "variant " << v << " seed " << seed;
                ASSERT_EQ(board.rimePickedList, replay.rimes) << "variant " << v << " seed " << seed;
                ASSERT_EQ(board.number, replay.number) << "variant " << v << " seed " << seed;
            }
        }
    }
}

TEST_F(DealBoardTest, EveryBoardHasTheTitleTilesAndNoForbiddenRepeats) {
    const std::set<std::string> list1Onsets(standard.onsets[0].begin(), standard.onsets[0].end());
    const std::set<std::string> list1Rimes(standard.rimes[0].begin(), standard.rimes[0].end());
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const DealtBoard board = Deal(standard, seed, std::nullopt);
        ASSERT_EQ(board.onsetSlots[0], kTitleOnsetTile);
        ASSERT_FALSE(board.onsetSlots[2].has_value()) << "slot 3 keeps the layout";
        ASSERT_EQ(board.rimeSlots[0], kTitleRime1Tile);
        ASSERT_EQ(board.rimeSlots[1], kTitleRime2Tile);

        std::set<std::string> onsets;
        // Indexes count from zero, so the two left out are slot 1 with the title and slot 3 with
        // no tile.
        for (std::size_t i : {1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u}) {
            const Tile& tile = board.onsetSlots[i].value();
            ASSERT_EQ(tile.value, "1");
            ASSERT_TRUE(list1Onsets.count(tile.text)) << tile.text;
            ASSERT_NE(tile.text, kTitleOnset);
            // Index 11 is slot 12, the one slot allowed to repeat an onset.
            if (i != 11) {
                ASSERT_TRUE(onsets.insert(tile.text).second) << "repeat " << tile.text;
            }
        }
        std::set<std::string> rimes;
        for (std::size_t i = 2; i < kSlotsPerRow; ++i) {
            const Tile& tile = board.rimeSlots[i];
            ASSERT_EQ(tile.value, "1");
            ASSERT_TRUE(list1Rimes.count(tile.text)) << tile.text;
            ASSERT_NE(tile.text, kTitleRime1);
            ASSERT_NE(tile.text, kTitleRime2);
            ASSERT_TRUE(rimes.insert(tile.text).second) << "repeat " << tile.text;
        }
        ASSERT_GE(board.number.onset, 0);
        ASSERT_LE(board.number.onset, 9);
        ASSERT_GE(board.number.rime, 0);
        ASSERT_LE(board.number.rime, 99);
        // The text stored on the board must agree with its number, since the two are kept
        // separately.
        ASSERT_EQ(board.gameNumberText, GameNumberText(board.number));
    }
}

TEST_F(DealBoardTest, SlotOnesDrawIsRecordedButNotShown) {
    const DealtBoard board = Deal(standard, 11, std::nullopt);
    // Ten of the eleven entries are shown. The first belongs to slot 1, where the title tile hides
    // it, so the comparison below starts at the second.
    ASSERT_EQ(board.onsetPickedList.size(), 11u);
    std::vector<std::string> shown;
    for (std::size_t i = 1; i < kSlotsPerRow; ++i) {
        if (board.onsetSlots[i]) {
            shown.push_back(board.onsetSlots[i]->text);
        }
    }
    EXPECT_EQ(std::vector<std::string>(board.onsetPickedList.begin() + 1,
                                       board.onsetPickedList.end()),
              shown);
    ASSERT_EQ(board.rimePickedList.size(), 14u);
    for (std::size_t i = 2; i < kSlotsPerRow; ++i) {
        // Entries 0 and 1 are the title rimes, and 2 and 3 are the draws for slots 1 and 2, which
        // the title tiles hide. Slot index 2 therefore matches entry 4, and index 11 matches entry
        // 13.
        EXPECT_EQ(board.rimePickedList[i + 2], board.rimeSlots[i].text);
    }
}

// With ten onsets all picked by slot 11, slot 12 necessarily repeats one.
TEST_F(DealBoardTest, StandardSlotTwelveRepeatsAPickedOnset) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        const DealtBoard board = Deal(standard, seed, std::nullopt);
        // Leaves off the last entry, which is slot 12's own onset and would otherwise always be
        // found.
        const std::vector<std::string> first(board.onsetPickedList.begin(),
                                             board.onsetPickedList.end() - 1);
        EXPECT_TRUE(Holds(first, board.onsetSlots[11]->text)) << "seed " << seed;
    }
}

TEST_F(DealBoardTest, SlotTwelveGetsOneMoreChanceAtANewOnset) {
    const Inventories eleven = ElevenOnsets();
    // Ten of the eleven onsets are gone by slot 12, so it gets a new one only by hitting the one
    // left within two draws. Over 200 seeds both outcomes have to turn up.
    int fresh = 0;
    int repeated = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const DealtBoard board = Deal(eleven, seed, std::nullopt);
        const std::vector<std::string> first(board.onsetPickedList.begin(),
                                             board.onsetPickedList.end() - 1);
        (Holds(first, board.onsetSlots[11]->text) ? repeated : fresh) += 1;
    }
    EXPECT_GT(fresh, 0);
    EXPECT_GT(repeated, 0);
}

TEST_F(DealBoardTest, TightRimeListStillDealsTwelveDistinctRimes) {
    const DealtBoard board = Deal(TightRimes(), 5, std::nullopt);
    // Skips the two title rimes at the front. Twelve draws make a set of twelve only if none
    // repeats.
    const std::set<std::string> drawn(board.rimePickedList.begin() + 2, board.rimePickedList.end());
    EXPECT_EQ(drawn.size(), 12u);
    EXPECT_FALSE(drawn.count(std::string(kTitleRime1)));
    EXPECT_FALSE(drawn.count(std::string(kTitleRime2)));
}

TEST_F(DealBoardTest, DailyChallengeKeepsTheOnsetNumberDrawAndSkipsTheRimeNumberDraw) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const DealtBoard solo = Deal(standard, seed, std::nullopt);
        const DealtBoard daily = Deal(standard, seed, GameNumber{3, 7});
        // Only the onsets are compared with the solo game, because the skipped rime number shifts
        // the draws after them.
        EXPECT_EQ(daily.onsetPickedList, solo.onsetPickedList) << "seed " << seed;
        EXPECT_EQ(daily.number, (GameNumber{3, 7}));
        EXPECT_EQ(daily.gameNumberText, "37");
    }
}

TEST_F(DealBoardTest, SameDailyNumberShowsTheSameGameNumberWithOtherTiles) {
    const std::optional<GameNumber> daily = ReadDailyGameString("12345").number;
    const DealtBoard first = Deal(standard, 100, daily);
    const DealtBoard second = Deal(standard, 200, daily);
    EXPECT_EQ(first.gameNumberText, "123");
    EXPECT_EQ(second.gameNumberText, "123");
    // The daily number fixes the text but not the tiles, which still follow the seed.
    EXPECT_NE(first.rimePickedList, second.rimePickedList);
}

TEST_F(DealBoardTest, ShortDailyStringShowsAPaddedGameNumber) {
    const DealtBoard board = Deal(standard, 8, ReadDailyGameString("7").number);
    EXPECT_EQ(board.gameNumberText, "07");
}

struct BadInventoryCase {
    std::string name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*spoil)(Inventories&);
    std::vector<std::string> named;  // texts the error must contain
};

class CheckInventoriesTest : public ::testing::TestWithParam<BadInventoryCase> {};

TEST_P(CheckInventoriesTest, NamesTheListAndWhatItNeeds) {
    const BadInventoryCase& c = GetParam();
    Inventories inventories = Inventories::Standard();
    c.spoil(inventories);
    const std::optional<std::string> error = CheckInventories(inventories);
    ASSERT_TRUE(error.has_value());
    for (const std::string& text : c.named) {
        EXPECT_NE(error->find(text), std::string::npos) << "\"" << text << "\" in " << *error;
    }
}

TEST_P(CheckInventoriesTest, DealingRefusesWithoutDrawing) {
    Inventories inventories = Inventories::Standard();
    GetParam().spoil(inventories);
    platform::Random random(77);
    platform::Random twin(77);
    const DealOutcome outcome = DealBoard(inventories, random, std::nullopt);
    EXPECT_FALSE(outcome.board.has_value());
    EXPECT_EQ(outcome.error, CheckInventories(inventories).value_or(""));
    // Both generators start from 77, so their next numbers agree only if the refused dealing left
    // the first one where it was.
    EXPECT_EQ(random.Range(0, 1000000), twin.Range(0, 1000000));
}

INSTANTIATE_TEST_SUITE_P(
    Spoiled, CheckInventoriesTest,
    ::testing::Values(
        BadInventoryCase{"NineDistinctOnsets",
                         [](Inventories& i) { i.onsets[0].back() = i.onsets[0].front(); },
                         {"onsetList1", "9 distinct", "at least 10"}},
        BadInventoryCase{"EmptyOnsetList1", [](Inventories& i) { i.onsets[0].clear(); },
                         {"onsetList1", "0 distinct"}},
        BadInventoryCase{"ElevenRimesBesidesTitles",
                         [](Inventories& i) {
                             // Fourteen entries with "ay" twice make thirteen distinct. Less the
                             // two title rimes that is eleven, one short of the twelve needed.
                             i.rimes[0] = {"ell", "in", "ay", "ill", "ow", "it", "ew", "at",
                                           "ap", "ip", "ash", "ag", "ick", "ay"};
                         },
                         {"rimeList1", "11 distinct", "besides the title rimes", "at least 12"}},
        BadInventoryCase{"EmptyOnsetList3", [](Inventories& i) { i.onsets[2].clear(); },
                         {"onsetList3 is empty"}},
        BadInventoryCase{"EmptyRimeList2", [](Inventories& i) { i.rimes[1].clear(); },
                         {"rimeList2 is empty"}},
        BadInventoryCase{"Several",
                         [](Inventories& i) {
                             // Three faults at once: the message has to name each list and not
                             // stop at the first.
                             i.onsets[0].resize(3);
                             i.onsets[3].clear();
                             i.rimes[2].clear();
                         },
                         {"onsetList1", "onsetList4 is empty", "rimeList3 is empty"}}),
    [](const ::testing::TestParamInfo<BadInventoryCase>& info) { return info.param.name; });

TEST(CheckInventoriesTest, AcceptsTheStandardInventoriesAndUnusedEmptyLists) {
    Inventories inventories = Inventories::Standard();
    EXPECT_EQ(CheckInventories(inventories), std::nullopt);
    // Onset list 5 and rime list 4 may be empty, unlike onset lists 3 and 4 and rime lists 2 and 3
    // in the cases above.
    inventories.onsets[4].clear();
    inventories.rimes[3].clear();
    EXPECT_EQ(CheckInventories(inventories), std::nullopt);
    // Exactly twelve usable rimes is the lowest count that passes.
    EXPECT_EQ(CheckInventories(TightRimes()), std::nullopt);
}

}  // namespace
}  // namespace spellspin::board
