/*
 * Deals a new board from the first onset list and the first rime list, after checking that the
 * inventories can supply it. The check has to come before the rows, because their loops redraw
 * until they find an unpicked entry and would not end on a list with too few. Both rows fill the
 * same DealtBoard, whose picked lists are what later slots are compared with. The draws share the
 * caller's generator, so adding, dropping or reordering one shifts the values that later ones
 * receive.
 */
#include "board/dealing.h"

#include <algorithm>
#include <set>
#include <utility>

namespace spellspin::board {

namespace {

// Slots 1 to 11 without slot 3 make ten draws that may not repeat, so the tenth must still find
// one unpicked entry.
constexpr std::size_t kDistinctOnsetsNeeded = 10;
// Every rime slot gets a rime of its own.
constexpr std::size_t kDistinctRimesNeeded = kSlotsPerRow;
constexpr int32_t kOnsetNumbers = 10;
constexpr int32_t kRimeNumbers = 100;
constexpr std::string_view kDealtValue = "1";

// Repeats count once, since a second copy of an entry cannot end a redraw loop. Excluding an entry
// the list lacks changes nothing.
std::size_t DistinctCount(const Inventory& inventory,
                          std::initializer_list<std::string_view> besides) {
    std::set<std::string_view> distinct(inventory.begin(), inventory.end());
    for (std::string_view excluded : besides) {
        distinct.erase(excluded);
    }
    return distinct.size();
}

bool Holds(const std::vector<std::string>& picked, const std::string& tile) {
    return std::find(picked.begin(), picked.end(), tile) != picked.end();
}

// Needs a non-empty list and a Range that stays below its upper argument, as the result is used
// directly as an index. The reference points into the inventory, so callers copy it to keep it.
const std::string& DrawFrom(const Inventory& inventory, platform::Random& random) {
    const int32_t index = random.Range(0, static_cast<int32_t>(inventory.size()));
    return inventory[static_cast<std::size_t>(index)];
}

void DealOnsetRow(const Inventory& list1, platform::Random& random, DealtBoard& board) {
    constexpr std::size_t kLast = kSlotsPerRow - 1;
    for (std::size_t i = 0; i < kSlotsPerRow; ++i) {
        if (i == kUndealtOnsetIndex) {
            continue;
        }
        std::string onset = DrawFrom(list1, random);
        if (i < kLast) {
            while (Holds(board.onsetPickedList, onset)) {
                onset = DrawFrom(list1, random);
            }
        }
        // The last slot gets one more chance at a new onset, then takes what comes.
        if (Holds(board.onsetPickedList, onset)) {
            // When the list has exactly ten distinct onsets, all of them are picked by slot 12, so
            // its tile repeats one whatever this draw gives.
            onset = DrawFrom(list1, random);
        }
        board.onsetPickedList.push_back(onset);
        board.onsetSlots[i] = i == 0 ? Tile{std::string(kTitleOnset), std::string(kTitleOnsetValue)}
                                     : Tile{onset, std::string(kDealtValue)};
    }
}

void DealRimeRow(const Inventory& list1, platform::Random& random, DealtBoard& board) {
    board.rimePickedList = {std::string(kTitleRime1), std::string(kTitleRime2)};
    for (std::size_t i = 0; i < kSlotsPerRow; ++i) {
        std::string rime = DrawFrom(list1, random);
        // By slot 12 the picked list holds the two titles and eleven drawn rimes, so a twelfth
        // distinct rime must exist for this loop to end.
        while (Holds(board.rimePickedList, rime)) {
            rime = DrawFrom(list1, random);
        }
        board.rimePickedList.push_back(rime);
        if (i == 0) {
            board.rimeSlots[i] = {std::string(kTitleRime1), std::string(kTitleRimeValue)};
        } else if (i == 1) {
            board.rimeSlots[i] = {std::string(kTitleRime2), std::string(kTitleRimeValue)};
        } else {
            board.rimeSlots[i] = {rime, std::string(kDealtValue)};
        }
    }
}

}  // namespace

std::optional<std::string> CheckInventories(const Inventories& inventories) {
    std::vector<std::string> problems;
    const std::size_t onsets = DistinctCount(inventories.onsets[0], {});
    if (onsets < kDistinctOnsetsNeeded) {
        problems.push_back("onsetList1 has " + std::to_string(onsets) +
                           " distinct entries and needs at least " +
                           std::to_string(kDistinctOnsetsNeeded) + " to deal the onset row");
    }
    const std::size_t rimes = DistinctCount(inventories.rimes[0], {kTitleRime1, kTitleRime2});
    if (rimes < kDistinctRimesNeeded) {
        problems.push_back("rimeList1 has " + std::to_string(rimes) +
                           " distinct entries besides the title rimes \"" +
                           std::string(kTitleRime1) + "\" and \"" + std::string(kTitleRime2) +
                           "\" and needs at least " + std::to_string(kDistinctRimesNeeded) +
                           " to deal the rime row");
    }
    // Replacement draws reach list 4 for onsets and list 3 for rimes. One entry is enough there,
    // because those draws may repeat.
    for (std::size_t list = 2; list <= 4; ++list) {
        if (inventories.onsets[list - 1].empty()) {
            problems.push_back("onsetList" + std::to_string(list) +
                               " is empty and needs at least one entry for replacement tiles");
        }
    }
    for (std::size_t list = 2; list <= 3; ++list) {
        if (inventories.rimes[list - 1].empty()) {
            problems.push_back("rimeList" + std::to_string(list) +
                               " is empty and needs at least one entry for replacement tiles");
        }
    }
    if (problems.empty()) {
        return std::nullopt;
    }
    std::string message = "tile inventories cannot deal a board: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        message += (i == 0 ? "" : "; ") + problems[i];
    }
    return message;
}

DealOutcome DealBoard(const Inventories& inventories, platform::Random& random,
                      std::optional<GameNumber> daily) {
    if (std::optional<std::string> error = CheckInventories(inventories)) {
        return {std::nullopt, std::move(*error)};
    }
    DealtBoard board;
    board.number.onset = random.Range(0, kOnsetNumbers);
    // This replaces both numbers, but the onset draw above has already happened, so the onset row
    // receives the same random values with or without a daily number.
    if (daily) {
        board.number = *daily;
    }
    DealOnsetRow(inventories.onsets[0], random, board);
    // A daily rime number is already set; skipping the draw makes the rime row start one value
    // earlier in the random sequence.
    if (!daily) {
        board.number.rime = random.Range(0, kRimeNumbers);
    }
    DealRimeRow(inventories.rimes[0], random, board);
    board.gameNumberText = GameNumberText(board.number);
    return {std::move(board), {}};
}

}  // namespace spellspin::board
