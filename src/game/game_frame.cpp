#include "contracts/settings_keys.h"
#include "game/effects/game_animations.h"
#include "game/game_gen.h"
#include "platform/device/display.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using platform::UiObject;

void GameGen::Update() {
    if (StoreFlag(contracts::keys::kPractice)) {
        platform::SetText(*refs_.timeTextObj, "");
    }
    FitFrames();
    HintFrameStep();

    const int32_t columns = services().display().IsPortrait() ? 2 : 3;
    refs_.onsetGrid->grid->columns = columns;
    refs_.rimeGrid->grid->columns = columns;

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

// The frames over the picked displays, the highlights and the displays
// themselves follow the size of a tile, and the displays stand above the
// reference tiles, which change with the orientation.
void GameGen::FitFrames() {
    Refs& r = refs_;
    const UiObject& onsetRef = *(services().display().IsPortrait() ? onsetSlots_[1] : onsetSlots_[2]);
    const UiObject& rimeRef = *rimeSlots_[0];
    for (UiObject* o : {r.box1, r.rainbowOnset, r.onsetTopObj, r.greenOnset, r.redOnset}) {
        platform::SetSize(*o, onsetRef.rect);
    }
    for (UiObject* o : {r.box2, r.rainbowRime, r.rimeTopObj, r.greenRime, r.redRime}) {
        platform::SetSize(*o, rimeRef.rect);
    }
    const platform::Point onsetAt = platform::WorldPosition(onsetRef);
    const platform::Point rimeAt = platform::WorldPosition(rimeRef);
    const platform::Point onsetTop = platform::WorldPosition(*r.onsetTopObj);
    const platform::Point rimeTop = platform::WorldPosition(*r.rimeTopObj);
    platform::SetWorldPosition(*r.box1, {onsetAt.x, onsetTop.y});
    r.box1->rect.z = 0.0f;
    platform::SetWorldPosition(*r.box2, {rimeAt.x, rimeTop.y});
    platform::SetWorldPosition(*r.onsetTopObj, {onsetAt.x, onsetTop.y});
    platform::SetWorldPosition(*r.rimeTopObj, {rimeAt.x, rimeTop.y});
}

}  // namespace spellspin::game
