/*
 * Looks for a tile that completes a word with a held one. FindMatch runs SearchPhase for the held
 * onset first, then for the held rime if there is still no match. Each phase moves its own cursor
 * and try count in the state, which goes back to the caller so that a later search continues from
 * there.
 */
#include "game/rules/hint_search.h"

#include <string>

namespace spellspin::game {

namespace {

constexpr int32_t kMaxTriesBeforeCandidate = 10;

struct PhaseOutcome {
    bool tried = false;
    std::optional<int32_t> slot;
};

// One phase: `held` is the held tile's letters; `partners` the other row; the
// candidate word puts the onset first whichever tile is held.
PhaseOutcome SearchPhase(std::string_view held, board::TileKind heldKind,
                         const std::array<std::string_view, board::kSlotsPerRow>& partners,
                         int32_t& cursor, int32_t& tries, const board::WordSet& words) {
    PhaseOutcome outcome;
    // If the tries are already past the limit, the loop is skipped and `tried` stays false, which
    // leaves the caller's hint flags alone.
    while (!outcome.slot && tries <= kMaxTriesBeforeCandidate) {
        outcome.tried = true;
        ++tries;
        // Moving before testing means the slot matched last is not the first one tried next time.
        // A fruitless search from cursor 0 ends at 11, so the next begins with slot 12 and wraps
        // to 1.
        cursor = NextHintSlot(cursor);
        // NextHintSlot returns 1 to 12, so this index is in range whatever cursor came in.
        const std::string_view partner = partners[static_cast<std::size_t>(cursor - 1)];
        const std::string candidate = heldKind == board::TileKind::kOnset
                                          ? std::string(held) + std::string(partner)
                                          : std::string(partner) + std::string(held);
        if (words.Contains(candidate)) {
            outcome.slot = cursor;
        }
    }
    return outcome;
}

}  // namespace

int32_t NextHintSlot(int32_t slot) {
    return slot >= 1 && slot < static_cast<int32_t>(board::kSlotsPerRow) ? slot + 1 : 1;
}

HintSearchResult FindMatch(const HintBoardView& board, HintSearchState state, bool hintShown,
                           const board::WordSet& words) {
    HintSearchResult result;
    if (board.heldOnset) {
        const PhaseOutcome onset = SearchPhase(*board.heldOnset, board::TileKind::kOnset,
                                               board.rimeTexts, state.curRimeNum,
                                               state.onsetTries, words);
        if (onset.tried) {
            result.heldOnsetHint = onset.slot.has_value();
            result.clearAllHints = !hintShown;
        }
        if (onset.slot) {
            result.match = HintMatch{board::TileKind::kRime, *onset.slot};
        }
    }
    if (!result.match && board.heldRime) {
        const PhaseOutcome rime = SearchPhase(*board.heldRime, board::TileKind::kRime,
                                              board.onsetTexts, state.curOnsetNum,
                                              state.rimeTries, words);
        if (rime.tried) {
            result.heldRimeHint = rime.slot.has_value();
            // Keeps a clear already asked for by the onset phase.
            result.clearAllHints = result.clearAllHints || !hintShown;
        }
        if (rime.slot) {
            result.match = HintMatch{board::TileKind::kOnset, *rime.slot};
        }
    }
    result.state = state;
    return result;
}

}  // namespace spellspin::game
