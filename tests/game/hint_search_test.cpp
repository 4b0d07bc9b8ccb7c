/*
 * Checks the search for a tile that completes a word with the held onset or rime. FindMatch takes
 * the board view, the cursors and try counts of the last search and whether a hint is showing, and
 * hands back a match, the new state and optional changes to the hint flags. To go on from the last
 * cursor, the tests pass the returned state in again with its try count set back to 0. Slots are
 * numbered 1 to 12, while the text arrays start at 0.
 */
#include "game/rules/hint_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::game {
namespace {

using board::TileKind;

class FindMatchTest : public ::testing::Test {
protected:
    const board::WordSet words{std::vector<std::string>{"bell", "sell", "bat", "sing"}};

    // A board whose rows hold no word with "b" or "ell" unless a test puts one.
    HintBoardView Board() const {
        HintBoardView view;
        view.onsetTexts = {"sp", "p", "c", "m", "r", "l", "h", "d", "s", "t", "st", "p"};
        view.rimeTexts = {"ell", "in", "ay", "ill", "ow", "it", "ew", "ap", "ip", "ash", "ag", "ick"};
        return view;
    }
};

TEST_F(FindMatchTest, HeldOnsetFindsTheFirstCompletingRimeFromTheCursor) {
    HintBoardView view = Board();
    view.heldOnset = "b";
    // The usual "ell" in slot 1 would complete "bell" on the first try, so it is replaced.
    view.rimeTexts[0] = "ow";
    view.rimeTexts[6] = "ell";  // rime slot 7
    const HintSearchResult result = FindMatch(view, HintSearchState{}, false, words);
    EXPECT_EQ(result.match, (HintMatch{TileKind::kRime, 7}));
    // The fields in order are rime cursor, onset cursor, onset tries and rime tries: a held onset
    // moves the rime cursor from 0 to 7 in seven tries and leaves the onset cursor at its start
    // value 1.
    EXPECT_EQ(result.state, (HintSearchState{7, 1, 7, 0}));
    EXPECT_TRUE(result.clearAllHints);
    EXPECT_EQ(result.heldOnsetHint, true);
    EXPECT_EQ(result.heldRimeHint, std::nullopt);
}

TEST_F(FindMatchTest, NextSearchGoesOnAfterTheLastTileTriedAndWraps) {
    HintBoardView view = Board();
    view.heldOnset = "b";
    view.rimeTexts[0] = "ow";
    view.rimeTexts[2] = "ell";  // slot 3
    view.rimeTexts[6] = "ell";  // slot 7
    const HintSearchResult first = FindMatch(view, HintSearchState{}, false, words);
    ASSERT_EQ(first.match, (HintMatch{TileKind::kRime, 3}));
    HintSearchState again = first.state;
    // Only the tries start over; the cursor stays at 3, so the second search tries slots 4 to 7.
    again.onsetTries = 0;
    const HintSearchResult second = FindMatch(view, again, false, words);
    EXPECT_EQ(second.match, (HintMatch{TileKind::kRime, 7}));
    again = second.state;
    again.onsetTries = 0;
    const HintSearchResult third = FindMatch(view, again, false, words);
    // 8, 9, 10, 11, 12, then 1, 2, 3: eight candidates across the wrap.
    EXPECT_EQ(third.match, (HintMatch{TileKind::kRime, 3}));
    EXPECT_EQ(third.state.onsetTries, 8);
}

TEST_F(FindMatchTest, TriesAtMostElevenCandidates) {
    HintBoardView view = Board();
    view.heldOnset = "b";
    view.rimeTexts[0] = "ow";
    view.rimeTexts[11] = "ell";  // slot 12, the twelfth candidate from cursor 0
    const HintSearchResult result = FindMatch(view, HintSearchState{}, false, words);
    EXPECT_EQ(result.match, std::nullopt);
    // Slots 1 to 11 use up the limit, so slot 12 is left untried even though it would match.
    EXPECT_EQ(result.state.onsetTries, 11);
    EXPECT_EQ(result.state.curRimeNum, 11);
    EXPECT_EQ(result.heldOnsetHint, false);
    EXPECT_TRUE(result.clearAllHints);
}

TEST_F(FindMatchTest, TriesAlreadyCountedShortenTheSearch) {
    HintBoardView view = Board();
    view.heldOnset = "b";
    view.rimeTexts[0] = "ow";
    view.rimeTexts[6] = "ell";  // slot 7, the seventh candidate
    HintSearchState state;
    state.onsetTries = 5;  // six candidates left: slots 1 to 6
    const HintSearchResult result = FindMatch(view, state, false, words);
    EXPECT_EQ(result.match, std::nullopt);
    EXPECT_EQ(result.state.onsetTries, 11);
    EXPECT_EQ(result.state.curRimeNum, 6);
    state.onsetTries = 11;
    const HintSearchResult none = FindMatch(view, state, false, words);
    // With no tries left nothing changes: the flag stays without a value, where a failed search
    // sets it to false.
    EXPECT_EQ(none.state, state);
    EXPECT_EQ(none.heldOnsetHint, std::nullopt);
    EXPECT_FALSE(none.clearAllHints);
}

TEST_F(FindMatchTest, HeldRimeTriesOnsetsFromSlotTwoWithTheOnsetFirst) {
    HintBoardView view = Board();
    view.heldRime = "ell";
    view.onsetTexts[0] = "b";   // slot 1 comes last from the start value 1
    view.onsetTexts[4] = "s";   // slot 5: "sell"
    const HintSearchResult result = FindMatch(view, HintSearchState{}, false, words);
    EXPECT_EQ(result.match, (HintMatch{TileKind::kOnset, 5}));
    // Slots 2, 3, 4 and 5 are tried, hence four rime tries; the "s" in slot 9 is not reached.
    EXPECT_EQ(result.state, (HintSearchState{0, 5, 0, 4}));
    EXPECT_EQ(result.heldRimeHint, true);
    EXPECT_EQ(result.heldOnsetHint, std::nullopt);
}

TEST_F(FindMatchTest, HeldRimeReachesOnsetSlotOneOnlyInTheNextSearch) {
    HintBoardView view = Board();
    view.heldRime = "at";
    view.onsetTexts[0] = "b";
    // From the start value 1 the eleven candidates are onset slots 2 to 12.
    const HintSearchResult first = FindMatch(view, HintSearchState{}, false, words);
    EXPECT_EQ(first.match, std::nullopt);
    EXPECT_EQ(first.state, (HintSearchState{0, 12, 0, 11}));
    HintSearchState again = first.state;
    again.rimeTries = 0;
    // The cursor at 12 wraps to slot 1, which holds "b", so one try finds "bat".
    const HintSearchResult second = FindMatch(view, again, false, words);
    EXPECT_EQ(second.match, (HintMatch{TileKind::kOnset, 1}));
    EXPECT_EQ(second.state.rimeTries, 1);
}

TEST_F(FindMatchTest, NothingHeldTriesNothing) {
    const HintSearchState state{4, 9, 0, 0};
    const HintSearchResult result = FindMatch(Board(), state, false, words);
    // Without a held tile neither cursor moves, and no flag gets a value.
    EXPECT_EQ(result.match, std::nullopt);
    EXPECT_EQ(result.state, state);
    EXPECT_FALSE(result.clearAllHints);
    EXPECT_EQ(result.heldOnsetHint, std::nullopt);
    EXPECT_EQ(result.heldRimeHint, std::nullopt);
}

TEST_F(FindMatchTest, AShownHintKeepsTheOtherFlags) {
    HintBoardView view = Board();
    view.heldOnset = "b";
    view.rimeTexts[0] = "ow";
    // The third argument says that a hint is showing: the search still runs and fails, but does
    // not ask to clear the other flags.
    const HintSearchResult result = FindMatch(view, HintSearchState{}, true, words);
    EXPECT_FALSE(result.clearAllHints);
    EXPECT_EQ(result.heldOnsetHint, false);
}

struct SlotCase {
    int32_t slot;
    int32_t next;
};

class NextHintSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(NextHintSlotTest, WrapsTwelveToOne) {
    EXPECT_EQ(NextHintSlot(GetParam().slot), GetParam().next) << "after " << GetParam().slot;
}

// Slot 0, where the rime cursor starts, leads to 1. The values 13 and -4 lie outside the row and
// also lead to 1, so the next slot is a real one even then.
INSTANTIATE_TEST_SUITE_P(Slots, NextHintSlotTest,
                         ::testing::Values(SlotCase{0, 1}, SlotCase{1, 2}, SlotCase{6, 7},
                                           SlotCase{11, 12}, SlotCase{12, 1}, SlotCase{13, 1},
                                           SlotCase{-4, 1}));

}  // namespace
}  // namespace spellspin::game
