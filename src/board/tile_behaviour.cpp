#include "board/tile_behaviour.h"

#include "board/countdown_ring.h"
#include "contracts/settings_keys.h"
#include "platform/random/random.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::board {

TileBehaviour::TileBehaviour(platform::UiObject& object, platform::Screen& screen, TileKind kind)
    : Behaviour(object, screen), tintTime(kind == TileKind::kOnset ? 1.0f : 2.0f), kind_(kind) {
    fields().Add("expiration", &expiration);
    fields().Add("tintTime", &tintTime);
    fields().Add("hasTint", &hasTint);
    fields().Add("errorTime", &errorTime);
    fields().Add("hasError", &hasError);
    fields().Add("isHint", &isHint);
    AddOperation("ReplaceCountdown", [this] { ReplaceCountdown(); });
}

void TileBehaviour::Start() {
    for (platform::UiObject* controller : screen().FindTagged("GameGen")) {
        for (platform::Behaviour* b : controller->behaviours) {
            if (auto* host = dynamic_cast<TileHost*>(b)) {
                host_ = host;
            }
        }
    }
    if (host_ == nullptr) {
        throw platform::LoadError(screen().file() + ": object \"" + object().name() +
                                  "\": a tile needs the game controller tagged \"GameGen\"");
    }
    // The letters label is the child named after the tile, or, on the picked
    // displays, the first child with a label.
    text_ = platform::FindIncludingInactive(object(), object().name() + "_text");
    for (const auto& child : object().children()) {
        if (text_ == nullptr && child->label) {
            text_ = child.get();
        }
    }
    ring_ = platform::FindIncludingInactive(object(), object().name() + "_ring");
    // The difficulty a game opened in holds for the whole game.
    hard_ = store().GetInt(contracts::keys::kProMode) == 1;
    lastTickUs_ = services().scheduler().GameTimeUs();
    expiration = FreshCountdown();
    Invoke("ReplaceCountdown", 1.0);
}

int32_t TileBehaviour::FreshCountdown() {
    auto& random = services().random();
    return kind_ == TileKind::kOnset ? random.Range(60, 120) : random.Range(30, 60);
}

// Fires only on the tick that brings the count to exactly 0; a tile that is
// picked then, or that a word reset to 0, counts on below zero for good.
void TileBehaviour::ReplaceCountdown() {
    --expiration;
    lastTickUs_ = services().scheduler().GameTimeUs();
    if (expiration == 0 && host_->PickedTile(kind_) != &object()) {
        host_->SetExpiredTile(kind_, &object());
        if (hard_) {
            host_->ReplaceExpired(kind_);
        }
        expiration = FreshCountdown();
    }
    Invoke("ReplaceCountdown", 1.0);
}

void TileBehaviour::StepHighlight(Highlight highlight, bool& running, float& time, float full) {
    platform::UiObject& overlay = host_->HighlightObject(kind_, highlight);
    platform::SetWorldPosition(overlay, platform::WorldPosition(object()));
    overlay.SetActive(true);
    // Counted in frames: single-precision steps of 0.1 take 1.0 below zero on
    // the 10th step and 2.0 on the 20th.
    time -= 0.1f;
    if (time < 0.0f) {
        running = false;
        time = full;
        overlay.SetActive(false);
    }
}

// A picked tile is not replaced when its countdown ends, so it shows no
// ring while it stays picked.
void TileBehaviour::ShowRing() {
    if (ring_ == nullptr || !ring_->image) {
        return;
    }
    // Every tile asks on every update; the clock is looked up only where a
    // ring can show, since finding the service is most of the ask.
    std::optional<std::string_view> sprite;
    if (hard_ && host_->PickedTile(kind_) != &object()) {
        const double sinceTick =
            static_cast<double>(services().scheduler().GameTimeUs() - lastTickUs_) / 1'000'000.0;
        sprite = RingSprite(expiration, sinceTick);
    }
    ring_->SetActive(sprite.has_value());
    if (sprite && ring_->image->sprite != *sprite) {
        ring_->image->sprite = std::string(*sprite);
    }
}

int64_t TileBehaviour::UpdatesToPass() const {
    if (host_ == nullptr) {
        return kEveryUpdate;
    }
    if (isHint) {
        const platform::UiObject& rainbow = host_->HighlightObject(kind_, Highlight::Rainbow);
        if (!rainbow.activeSelf() ||
            !platform::SameRect(rainbow.rect, platform::PlacedAt(rainbow, platform::WorldPosition(object())))) {
            return 0;
        }
    }
    return kEveryUpdate;
}

// The ring is worked out from the clock alone, so the last of the updates
// that passed shows what each would have; a highlight's time is counted
// down step by step, as single-precision steps add up.
void TileBehaviour::Passed(int64_t updates) {
    if (host_ == nullptr) {
        return;
    }
    ShowRing();
    for (int64_t i = 0; i < updates && (hasTint || hasError); ++i) {
        if (hasTint) {
            StepHighlight(Highlight::Green, hasTint, tintTime, FullTint());
        }
        if (hasError) {
            StepHighlight(Highlight::Red, hasError, errorTime, 1.0f);
        }
    }
}

void TileBehaviour::Update() {
    if (host_ == nullptr) {
        return;
    }
    ShowRing();
    if (hasTint) {
        StepHighlight(Highlight::Green, hasTint, tintTime, FullTint());
    }
    if (hasError) {
        StepHighlight(Highlight::Red, hasError, errorTime, 1.0f);
    }
    if (isHint) {
        platform::UiObject& rainbow = host_->HighlightObject(kind_, Highlight::Rainbow);
        rainbow.SetActive(true);
        platform::SetWorldPosition(rainbow, platform::WorldPosition(object()));
    }
}

}  // namespace spellspin::board
