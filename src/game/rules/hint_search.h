#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "board/tile.h"
#include "board/word_set.h"

namespace spellspin::game {

// Where the hint search goes on from. The cursors hold the slot (1 to 12) tried
// last and persist from one search to the next; their start values make the
// first candidate rime slot 1 and onset slot 2.
struct HintSearchState {
    int32_t curRimeNum = 0;   // rime slot tried last for a held onset
    int32_t curOnsetNum = 1;  // onset slot tried last for a held rime
    int32_t onsetTries = 0;
    int32_t rimeTries = 0;

    friend bool operator==(const HintSearchState&, const HintSearchState&) = default;
};

// The board as the search reads it. Row arrays are indexed by slot - 1.
struct HintBoardView {
    std::optional<std::string_view> heldOnset;  // letters of the held onset, if one is held
    std::optional<std::string_view> heldRime;   // letters of the held rime, if one is held
    std::array<std::string_view, board::kSlotsPerRow> onsetTexts;
    std::array<std::string_view, board::kSlotsPerRow> rimeTexts;
};

// The partner tile that completes a word with the held tile.
struct HintMatch {
    board::TileKind partnerKind;
    int32_t partnerSlot;  // 1 to 12

    friend bool operator==(const HintMatch&, const HintMatch&) = default;
};

// What the search found and which hint flags (`isHint`) to set, applied in
// this order: clear all 24 flags if `clearAllHints`; give the held onset and
// the held rime the flag values present below; set the partner's flag if a
// match was found. The caller then sets `hintShown`, in every case.
struct HintSearchResult {
    HintSearchState state;
    std::optional<HintMatch> match;  // `hasWordCheck` is 1 exactly when present
    bool clearAllHints = false;
    std::optional<bool> heldOnsetHint;  // present when a held onset was tried
    std::optional<bool> heldRimeHint;   // present when a held rime was tried
};

// The slot after `slot`, 12 wrapping to 1; anything outside 1 to 11 gives 1.
int32_t NextHintSlot(int32_t slot);

// The hint search (`FindMatch`). Onset phase: while nothing is found, an onset
// is held and onsetTries is 10 or less, add one to onsetTries, move curRimeNum
// to the next slot and test held onset + that rime against `words`. Rime
// phase, only if the onset phase found nothing: the same with the held rime,
// rimeTries and curOnsetNum, testing that onset + held rime. With the tries at
// 0 a phase tests at most 11 candidates. `hintShown` is its value when the
// search starts: while it is false, every candidate tried clears all flags.
HintSearchResult FindMatch(const HintBoardView& board, HintSearchState state, bool hintShown,
                           const board::WordSet& words);

}  // namespace spellspin::game
