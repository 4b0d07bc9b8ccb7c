/*
 * Ages a UI object by one frame per update, raising it unless calm motion was on at load, and
 * thins its image's alpha until the object is destroyed at kLifeFrames.
 */
#include "game/effects/jewel_object.h"

#include <algorithm>

#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

JewelObject::JewelObject(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {}

void JewelObject::Load() { calm_ = store().GetInt(contracts::keys::kReducedMotion) == 1; }

void JewelObject::Fade() {
    if (object().image) {
        const float left = 1.0f - static_cast<float>(age_) / static_cast<float>(kLifeFrames);
        object().image->color.a = left < 0.0f ? 0.0f : left;
    }
}

void JewelObject::Update() {
    ++age_;
    if (!calm_) {
        object().rect.y -= kRisePerFrame;
    }
    Fade();
    if (age_ >= kLifeFrames) {
        screen().DestroyLater(object());
    }
}

// At age 0 this gives 44, so Passed brings age_ to 44 at most, and the Update after it reaches 45
// and destroys the object.
int64_t JewelObject::UpdatesToPass() const { return std::max(0, kLifeFrames - 1 - age_); }

// The rise is made step by step, as single-precision steps add up.
void JewelObject::Passed(int64_t updates) {
    age_ += static_cast<int32_t>(updates);
    for (int64_t i = 0; i < updates && !calm_; ++i) {
        object().rect.y -= kRisePerFrame;
    }
    Fade();
}

}  // namespace spellspin::game
