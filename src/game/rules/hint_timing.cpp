/*
 * Times the hints with two pure steps that take the timers and return them changed. HintTick
 * counts down to a search and then runs down the shown hint; HintFrame fades the highlights and
 * ends the hint once its timer is 0. They meet in hintShown and hintShownTimer, so the caller must
 * pass the timers from one to the other.
 */
#include "game/rules/hint_timing.h"

namespace spellspin::game {

namespace {

constexpr int32_t kTicksBetweenSearches = 5;
constexpr int32_t kTicksAfterExpiry = 3;
constexpr float kAlphaStep = 0.05f;
constexpr float kAlphaShown = 0.8f;
constexpr float kAlphaHidden = 0.1f;

}  // namespace

HintTickOutcome HintTick(HintTimers timers, HintSearchState search, const HintBoardView& board,
                         const board::WordSet& words) {
    HintTickOutcome outcome{timers, search, std::nullopt};
    HintTimers& t = outcome.timers;
    if (t.hintShown) {
        if (t.hintShownTimer > 0) {
            --t.hintShownTimer;
        }
        return outcome;
    }
    t.hintShownTimer = kTicksBetweenSearches;
    --t.hintCountdown;
    if (t.hintCountdown > 0) {
        return outcome;
    }
    t.hintCountdown = kTicksBetweenSearches;
    // Without this, tries left over from earlier searches would pass the limit and FindMatch would
    // test nothing.
    search.onsetTries = 0;
    search.rimeTries = 0;
    outcome.found = FindMatch(board, search, t.hintShown, words);
    outcome.search = outcome.found->state;
    // Set even when no match was found, so a fruitless search also waits out the timer.
    t.hintShown = true;
    --t.hintShownTimer;
    return outcome;
}

HintFrameOutcome HintFrame(HintTimers timers, RainbowFade fade) {
    HintFrameOutcome outcome{timers, fade};
    RainbowFade& f = outcome.fade;
    HintTimers& t = outcome.timers;
    // The fade moves before the flags are updated below, so a change of direction shows from the
    // next frame.
    if (f.fadeIn && !f.fadeOut) {
        if (f.alpha < kAlphaShown) {
            f.alpha += kAlphaStep;
            outcome.applyAlpha = true;
        } else {
            f.fadeIn = false;
        }
    }
    if (f.fadeOut && !f.fadeIn) {
        if (f.alpha > kAlphaHidden) {
            f.alpha -= kAlphaStep;
            outcome.applyAlpha = true;
        } else {
            f.fadeOut = false;
        }
    }
    if (t.hintShownTimer != 0) {
        if (t.hintShown) {
            f.fadeIn = true;
            f.fadeOut = false;
            outcome.showRainbows = true;
        } else {
            f.fadeIn = false;
            f.fadeOut = true;
        }
    } else {
        if (t.hintShown) {
            outcome.clearAllHints = true;
            t.hintShown = false;
            // The search left the timer at 4, so four ticks bring it to 0, a frame ends the hint
            // here, and the third tick after that searches again.
            t.hintCountdown = kTicksAfterExpiry;
            t.hintShownTimer = kTicksAfterExpiry;
        }
        f.fadeIn = false;
        f.fadeOut = true;
    }
    return outcome;
}

}  // namespace spellspin::game
