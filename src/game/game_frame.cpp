/*
 * Does the controller's work for each frame and says when frames may be passed over. Update fits
 * the frames to the reference tiles, steps the hint, sets the grid columns and, at the animation's
 * halfway point, swaps the letters and starts the turn back. UpdatesToPass tests for the same work
 * without doing it, and Passed makes up the hint steps.
 */
#include <algorithm>
#include <array>

#include "board/tile_behaviour.h"
#include "contracts/settings_keys.h"
#include "game/effects/game_animations.h"
#include "game/game_gen.h"
#include "platform/device/display.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using platform::UiObject;

// The frames over the picked displays, the highlights and the displays
// themselves follow the size of a tile, and the displays stand above the
// reference tiles, which change with the orientation.
template <typename Put>
void GameGen::FitFrames(Put put) const {
    // The caller's put decides what happens to each rectangle: Update stores it, UpdatesToPass
    // only compares it. Sharing the calculation keeps the test in step with the work.
    const Refs& r = refs_;
    auto sized = [](const UiObject& o, const platform::Rect& like) {
        platform::Rect rect = o.rect;
        rect.width = like.width;
        rect.height = like.height;
        return rect;
    };
    // Indices start at 0, so this is onset_2 in portrait and onset_3 otherwise, matching the 2 or
    // 3 columns of GridColumns.
    const UiObject& onsetRef = *(services().display().IsPortrait() ? onsetSlots_[1] : onsetSlots_[2]);
    const UiObject& rimeRef = *rimeSlots_[0];
    for (UiObject* o : {r.box1, r.rainbowOnset, r.onsetTopObj, r.greenOnset, r.redOnset}) {
        put(*o, sized(*o, onsetRef.rect));
    }
    for (UiObject* o : {r.box2, r.rainbowRime, r.rimeTopObj, r.greenRime, r.redRime}) {
        put(*o, sized(*o, rimeRef.rect));
    }
    const platform::Point onsetAt = platform::WorldPosition(onsetRef);
    const platform::Point rimeAt = platform::WorldPosition(rimeRef);
    // Both heights are read before the displays move; below, x comes from the reference tile and y
    // stays the display's own.
    const platform::Point onsetTop = platform::WorldPosition(*r.onsetTopObj);
    const platform::Point rimeTop = platform::WorldPosition(*r.rimeTopObj);
    platform::Rect box1 = platform::PlacedAt(*r.box1, {onsetAt.x, onsetTop.y});
    box1.z = 0.0f;
    put(*r.box1, box1);
    put(*r.box2, platform::PlacedAt(*r.box2, {rimeAt.x, rimeTop.y}));
    put(*r.onsetTopObj, platform::PlacedAt(*r.onsetTopObj, {onsetAt.x, onsetTop.y}));
    put(*r.rimeTopObj, platform::PlacedAt(*r.rimeTopObj, {rimeAt.x, rimeTop.y}));
}

void GameGen::Update() {
    if (practice_) {
        platform::SetText(*refs_.timeTextObj, "");
    }
    FitFrames([](UiObject& o, const platform::Rect& rect) { o.rect = rect; });
    HintFrameStep();

    const int32_t columns = GridColumns();
    refs_.onsetGrid->grid->columns = columns;
    refs_.rimeGrid->grid->columns = columns;

    // finishRotate clears the halfway flag, so the letters are swapped once per turn. A held side
    // keeps its letters.
    if (gameAnimations->AtHalfway()) {
        if (!onsetHeld) {
            ReplaceOnset();
        }
        if (!rimeHeld) {
            ReplaceRime();
        }
        gameAnimations->finishRotate();
        onsetPickedObj = nullptr;
        rimePickedObj = nullptr;
    }
}

int32_t GameGen::GridColumns() const { return services().display().IsPortrait() ? 2 : 3; }

int64_t GameGen::UpdatesToPass() const {
    const bool hintEnds = hintShown && hintShownTimer == 0;
    const int32_t columns = GridColumns();
    const bool gridsSet = refs_.onsetGrid->grid->columns == columns && refs_.rimeGrid->grid->columns == columns;
    const bool practiceShown = !practice_ || platform::Text(*refs_.timeTextObj).empty();
    bool fitted = true;
    // A single rectangle out of place makes fitted false for good, and the next Update has to run
    // to move it.
    FitFrames([&fitted](const UiObject& o, const platform::Rect& rect) {
        fitted = fitted && platform::SameRect(o.rect, rect);
    });
    if (gameAnimations->AtHalfway() || hintEnds || !gridsSet || !practiceShown || !fitted || HighlightsShared()) {
        return 0;
    }
    return kEveryUpdate;
}

// The row index is 0 for onsets and 2 for rimes, plus 1 for red. Two onset tiles stepping green
// make stepping[0] 2, and then no update may be passed over.
bool GameGen::HighlightsShared() const {
    // Tiles stepping each highlight, by row and colour.
    std::array<int32_t, 4> stepping{};
    for (const board::TileBehaviour* tile : tiles_) {
        const std::size_t row = tile->kind() == board::TileKind::kOnset ? 0 : 2;
        stepping[row] += tile->Highlighting(board::Highlight::Green) ? 1 : 0;
        stepping[row + 1] += tile->Highlighting(board::Highlight::Red) ? 1 : 0;
    }
    return std::any_of(stepping.begin(), stepping.end(), [](int32_t n) { return n > 1; });
}

void GameGen::Passed(int64_t updates) {
    // Stops as soon as HintFrameStep returns false, so a large count costs no more than the hint
    // steps still to make.
    for (int64_t i = 0; i < updates && HintFrameStep(); ++i) {
    }
}

}  // namespace spellspin::game
