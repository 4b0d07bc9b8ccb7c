#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/daily_number.h"
#include "board/inventories.h"
#include "board/tile.h"
#include "platform/random/random.h"

namespace spellspin::board {

// Onset slot 3 (index 2) is never dealt: it keeps what the layout gives it.
inline constexpr std::size_t kUndealtOnsetIndex = 2;

// A freshly dealt board. Arrays are indexed by slot - 1 (index 0 is slot 1).
struct DealtBoard {
    std::vector<std::string> onsetPickedList;  // every onset drawn, in drawing order
    std::vector<std::string> rimePickedList;   // the two title rimes, then every rime drawn
    std::array<std::optional<Tile>, kSlotsPerRow> onsetSlots;  // [2] empty: keep the layout
    std::array<Tile, kSlotsPerRow> rimeSlots;
    GameNumber number;
    std::string gameNumberText;
};

// A dealt board, or nothing and the reason the inventories cannot deal one.
struct DealOutcome {
    std::optional<DealtBoard> board;
    std::string error;
};

// Checks that inventories supplied in place of the standard ones can deal a
// board and draw replacements: onsetList1 with at least 10 distinct entries,
// rimeList1 with at least 12 distinct entries besides the two title rimes,
// onsetList2 to onsetList4 and rimeList2 to rimeList3 not empty. Returns every
// shortcoming in one message naming the list and what it needs, or nothing
// when the inventories are fit.
std::optional<std::string> CheckInventories(const Inventories& inventories);

// Deals the board when the game screen opens. `daily` holds the numbers read
// from the daily game string in a daily challenge, and is empty otherwise
// (also when the string could not be read). Random draws, in this order:
//  1. the onset number, Range(0, 10), always, even when `daily` replaces it;
//  2. the onset row from onsetList1, slots 1, 2, 4 ... 12, each Range(0, size):
//     slots 1 to 11 draw again while the onset is already picked; slot 12
//     draws again at most once and keeps that draw even if it repeats;
//     slot 1 shows the title onset, its own draw is only recorded as picked;
//  3. the rime number, Range(0, 100), only without `daily`;
//  4. the rime row from rimeList1, slots 1 to 12, each drawing again while
//     the rime is already picked (the title rimes count as picked); slots 1
//     and 2 show the title rimes, their draws are only recorded.
// Inventories that fail CheckInventories deal nothing and consume no random
// value, so a bad inventory never hangs the no-repeat loops.
DealOutcome DealBoard(const Inventories& inventories, platform::Random& random,
                      std::optional<GameNumber> daily);

}  // namespace spellspin::board
