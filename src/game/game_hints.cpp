/*
 * Looks for a tile that completes a word with the held one, marks it, and runs the timers and the
 * rainbows' fade behind that hint. The decisions are made by free functions over plain values:
 * fields are copied in, and the outcome is written back and shown on the tiles. FindMatch and
 * HintTick both pass a search result through ApplyHintSearch, while HintTick and HintFrameStep
 * share the three timer fields. FindMatch and HintTick read the word list, so wordList has to be
 * set before either runs.
 */
#include "board/tile_behaviour.h"
#include "board/word_list.h"
#include "game/game_gen.h"
#include "game/rules/hint_timing.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using platform::UiObject;

// A side that is not held leaves its held text as the view starts out. The slot letters are read
// without a check, so every slot needs a bound letter object with a label.
HintBoardView GameGen::HintBoard() const {
    HintBoardView view;
    if (onsetHeld && curOnsetTextObj != nullptr && curOnsetTextObj->label) {
        view.heldOnset = curOnsetTextObj->label->text;
    }
    if (rimeHeld && curRimeTextObj != nullptr && curRimeTextObj->label) {
        view.heldRime = curRimeTextObj->label->text;
    }
    for (std::size_t i = 0; i < board::kSlotsPerRow; ++i) {
        view.onsetTexts[i] = onsetLetters_[i]->label->text;
        view.rimeTexts[i] = rimeLetters_[i]->label->text;
    }
    return view;
}

board::TileBehaviour* GameGen::SlotTile(const std::array<UiObject*, board::kSlotsPerRow>& row, std::size_t i) const {
    // The row is told apart by address, not by content: pass onsetSlots_ or rimeSlots_ itself,
    // since a copy of the onsets would be looked up in the rime cache. A null result is not
    // remembered, so such a slot is searched again at the next ask.
    board::TileBehaviour*& found = (&row == &onsetSlots_ ? onsetTiles_ : rimeTiles_)[i];
    if (found == nullptr) {
        found = platform::Screen::BehaviourOn<board::TileBehaviour>(row[i]);
    }
    return found;
}

void GameGen::ClearAllHints() {
    for (auto* row : {&onsetSlots_, &rimeSlots_}) {
        for (std::size_t i = 0; i < row->size(); ++i) {
            if (auto* t = SlotTile(*row, i)) {
                t->ShowHint(false);
            }
        }
    }
}

void GameGen::ApplyHintSearch(const HintSearchResult& result) {
    curRimeNum = result.state.curRimeNum;
    curOnsetNum = result.state.curOnsetNum;
    onsetTries = result.state.onsetTries;
    rimeTries = result.state.rimeTries;
    // Clearing comes before the hints below are set; done later, it would wipe the ones this
    // result has just asked for.
    if (result.clearAllHints) {
        ClearAllHints();
    }
    // An absent value leaves the held tile's hint as it is; a present one may switch it on or off.
    if (result.heldOnsetHint) {
        if (auto* t = TileOf(onsetHeldObj)) {
            t->ShowHint(*result.heldOnsetHint);
        }
    }
    if (result.heldRimeHint) {
        if (auto* t = TileOf(rimeHeldObj)) {
            t->ShowHint(*result.heldRimeHint);
        }
    }
    hasWordCheck = result.match ? 1 : 0;
    if (result.match) {
        const auto& slots = result.match->partnerKind == board::TileKind::kOnset ? onsetSlots_ : rimeSlots_;
        // Partner slots count from 1 and the array from 0, so partnerSlot 1 is slots[0].
        if (auto* t = TileOf(slots[static_cast<std::size_t>(result.match->partnerSlot - 1)])) {
            t->ShowHint(true);
        }
    }
}

HintSearchState GameGen::SearchState() const { return {curRimeNum, curOnsetNum, onsetTries, rimeTries}; }

void GameGen::FindMatch() {
    if (hasWordCheck == 0) {
        // The qualifier is needed, as a bare FindMatch would name this member. The search gets
        // hintShown as it was before this call, because the field is set only afterwards.
        ApplyHintSearch(game::FindMatch(HintBoard(), SearchState(), hintShown, wordList->words()));
    }
    hintShown = true;
}

void GameGen::HintTick() {
    const HintTimers timers{hintShown, hintShownTimer, hintCountdown};
    const HintTickOutcome outcome = game::HintTick(timers, SearchState(), HintBoard(), wordList->words());
    if (outcome.found) {
        ApplyHintSearch(*outcome.found);
    }
    hintShown = outcome.timers.hintShown;
    hintShownTimer = outcome.timers.hintShownTimer;
    hintCountdown = outcome.timers.hintCountdown;
}

bool GameGen::HintFrameStep() {
    const HintTimers timers{hintShown, hintShownTimer, hintCountdown};
    const RainbowFade fade{rainbowFadeIn, rainbowFadeOut, rainbowAlpha};
    const HintFrameOutcome outcome = HintFrame(timers, fade);
    hintShown = outcome.timers.hintShown;
    hintShownTimer = outcome.timers.hintShownTimer;
    hintCountdown = outcome.timers.hintCountdown;
    rainbowFadeIn = outcome.fade.fadeIn;
    rainbowFadeOut = outcome.fade.fadeOut;
    rainbowAlpha = outcome.fade.alpha;
    // Both rainbows take the onset rainbow's colour, so they fade as one.
    if (outcome.applyAlpha) {
        const platform::Color colour = platform::ImageColor(*refs_.rainbowOnset).WithAlpha(rainbowAlpha);
        platform::SetImageColor(*refs_.rainbowOnset, colour);
        platform::SetImageColor(*refs_.rainbowRime, colour);
    }
    if (outcome.showRainbows) {
        refs_.rainbowOnset->SetActive(true);
        refs_.rainbowRime->SetActive(true);
    }
    if (outcome.clearAllHints) {
        ClearAllHints();
    }
    // A rainbow stands over the tile of its column that shows the hint; with
    // none (no tile held, so no hint found) it would rest where it was last
    // put, between tiles, pointing at nothing.
    refs_.rainbowOnset->SetActive(refs_.rainbowOnset->activeSelf() && AnyShowsHint(onsetSlots_));
    // The test of activeSelf means this can only hide a rainbow, never bring one back.
    refs_.rainbowRime->SetActive(refs_.rainbowRime->activeSelf() && AnyShowsHint(rimeSlots_));
    // The copies taken on entry still hold the old timers and fade, so any change to them counts
    // as a step.
    return outcome.applyAlpha || outcome.clearAllHints || !(outcome.timers == timers) || !(outcome.fade == fade);
}

bool GameGen::AnyShowsHint(const std::array<UiObject*, board::kSlotsPerRow>& row) const {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (const auto* t = SlotTile(row, i); t != nullptr && t->ShowsHint()) {
            return true;
        }
    }
    return false;
}

}  // namespace spellspin::game
