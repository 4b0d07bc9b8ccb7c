#include "game/effects/game_animations.h"

#include <algorithm>

#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"
#include "platform/scene/ui_object.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::game {

namespace {
constexpr float kStepDegrees = 75.0f;
constexpr float kHalfTurn = 90.0f;
}  // namespace

GameAnimations::GameAnimations(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("onsetObject", &onsetObject);
    fields().Add("rimeObject", &rimeObject);
    fields().Add("startedRotation", &startedRotation);
    fields().Add("arrivedHalfway", &arrivedHalfway);
    fields().Add("startFinish", &startFinish);
    fields().Add("finishedRotation", &finishedRotation);
    fields().Add("curY", &curY);
    AddOperation("beginRotate", [this] { beginRotate(); });
    AddOperation("finishRotate", [this] { finishRotate(); });
}

void GameAnimations::Load() {
    game_ = screen().FindBehaviour<GameGen>();
    if (game_ == nullptr) {
        throw platform::LoadError(screen().file() + ": GameAnimations needs the game controller");
    }
}

void GameAnimations::beginRotate() {
    finishedRotation = false;
    startedRotation = true;
}

void GameAnimations::finishRotate() {
    arrivedHalfway = false;
    startFinish = true;
}

void GameAnimations::TurnTile(board::TileKind kind, platform::UiObject* tile) {
    (kind == board::TileKind::kOnset ? onsetObject : rimeObject) = tile;
}

// Under calm motion the tiles do not turn: their new letters simply come,
// at the moment the turn would show them.
void GameAnimations::Turn(float degrees) {
    if (store().GetInt(contracts::keys::kReducedMotion) == 1) {
        return;
    }
    if (onsetObject != nullptr && !game_->Held(board::TileKind::kOnset)) {
        onsetObject->rotationY += degrees;
    }
    if (rimeObject != nullptr && !game_->Held(board::TileKind::kRime)) {
        rimeObject->rotationY += degrees;
    }
}

void GameAnimations::RevealNewLetters(platform::UiObject& tile) {
    auto shown = std::find_if(reveals_.begin(), reveals_.end(), [&](const Reveal& r) { return r.tile == &tile; });
    if (shown == reveals_.end()) {
        Reveal reveal{&tile, store().GetInt(contracts::keys::kReducedMotion) == 1, 0, 0, {}};
        for (const auto& child : tile.children()) {
            if (child->label) {
                reveal.labels.emplace_back(child.get(), child->label->color.a);
            }
        }
        shown = reveals_.insert(reveals_.end(), std::move(reveal));
    }
    shown->frame = 0;
    shown->startedUs = services().scheduler().RunningTimeUs();
    ShowRevealFrame(*shown);
}

// Edge on (or the letters unseen) at frame 0, face on (or the letters whole)
// at kRevealFrames.
void GameAnimations::ShowRevealFrame(const Reveal& reveal) {
    const float shown = static_cast<float>(reveal.frame) / static_cast<float>(kRevealFrames);
    if (!reveal.fade) {
        reveal.tile->rotationY = kHalfTurn * (1.0f - shown);
        return;
    }
    for (const auto& [label, alpha] : reveal.labels) {
        label->label->color.a = alpha * shown;
    }
}

// A reveal started by a delayed call of this very update (a countdown's
// end) shows its first frame before it steps, as one started by a tap
// between updates (a word) does. Most updates have none, and need not look
// up the clock.
void GameAnimations::StepReveals() {
    if (reveals_.empty()) {
        return;
    }
    const int64_t now = services().scheduler().RunningTimeUs();
    for (Reveal& reveal : reveals_) {
        if (reveal.startedUs != now) {
            ++reveal.frame;
            ShowRevealFrame(reveal);
        }
    }
    std::erase_if(reveals_, [](const Reveal& r) { return r.frame >= kRevealFrames; });
}

int64_t GameAnimations::UpdatesToPass() const { return startedRotation || startFinish ? 0 : kEveryUpdate; }

// Each reveal shows the frame it has come to, whatever the frames between.
void GameAnimations::Passed(int64_t updates) {
    for (Reveal& reveal : reveals_) {
        reveal.frame = static_cast<int32_t>(std::min<int64_t>(reveal.frame + updates, kRevealFrames));
        ShowRevealFrame(reveal);
    }
    std::erase_if(reveals_, [](const Reveal& r) { return r.frame >= kRevealFrames; });
}

void GameAnimations::Update() {
    StepReveals();
    if (startedRotation) {
        if (curY < kHalfTurn) {
            curY += kStepDegrees;
            Turn(kStepDegrees);
        } else {
            startedRotation = false;
            arrivedHalfway = true;
            if (!game_->Held(board::TileKind::kOnset)) {
                game_->FinishOnset();
            }
            if (!game_->Held(board::TileKind::kRime)) {
                game_->FinishRime();
            }
        }
    }
    if (startFinish) {
        if (curY > 0.0f) {
            curY -= kStepDegrees;
            Turn(-kStepDegrees);
        } else {
            startFinish = false;
            finishedRotation = true;
            if (!game_->Held(board::TileKind::kOnset)) {
                onsetObject = nullptr;
            }
            if (!game_->Held(board::TileKind::kRime)) {
                rimeObject = nullptr;
            }
        }
    }
}

}  // namespace spellspin::game
