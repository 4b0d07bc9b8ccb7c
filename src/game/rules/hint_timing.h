#pragma once

#include <cstdint>
#include <optional>

#include "board/word_set.h"
#include "game/rules/hint_search.h"

namespace spellspin::game {

// The hint counters of the game controller, with their start values.
struct HintTimers {
    bool hintShown = false;
    int32_t hintShownTimer = 3;  // clock ticks the shown hint has left
    int32_t hintCountdown = 5;   // clock ticks until the next search

    friend bool operator==(const HintTimers&, const HintTimers&) = default;
};

struct HintTickOutcome {
    HintTimers timers;
    HintSearchState search;
    std::optional<HintSearchResult> found;  // present when a search ran this tick
};

// The hint tick, once per clock tick in easy mode. While a hint is shown its
// timer runs down to 0. Otherwise the timer is set to 5 and the countdown runs;
// when it reaches 0 it starts again at 5, both tries go back to 0, the search
// runs (with `hintShown` false), the hint counts as shown and its timer drops
// to 4. The caller applies `found`'s flags and sets `hasWordCheck` from it.
HintTickOutcome HintTick(HintTimers timers, HintSearchState search, const HintBoardView& board,
                         const board::WordSet& words);

// The fade of the two rainbow highlights, stepped once per frame.
struct RainbowFade {
    bool fadeIn = false;
    bool fadeOut = false;
    float alpha = 0.0f;

    friend bool operator==(const RainbowFade&, const RainbowFade&) = default;
};

struct HintFrameOutcome {
    HintTimers timers;
    RainbowFade fade;
    bool applyAlpha = false;     // give both rainbows rainbowOnset's colour with fade.alpha
    bool showRainbows = false;   // show both rainbow highlights
    bool clearAllHints = false;  // the shown hint expired: clear isHint on all 24 tiles
};

// The hint frame step: the fade in (by 0.05 up to 0.8) while a hint is shown,
// the fade out (by 0.05 down to 0.1) otherwise, and the end of a shown hint
// when its timer reaches 0, after which the next search comes 3 ticks later.
HintFrameOutcome HintFrame(HintTimers timers, RainbowFade fade);

}  // namespace spellspin::game
