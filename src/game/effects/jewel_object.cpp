#include "game/effects/jewel_object.h"

#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

JewelObject::JewelObject(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {}

void JewelObject::Load() { calm_ = store().GetInt(contracts::keys::kReducedMotion) == 1; }

void JewelObject::Update() {
    ++age_;
    if (!calm_) {
        object().rect.y -= kRisePerFrame;
    }
    if (object().image) {
        const float left = 1.0f - static_cast<float>(age_) / static_cast<float>(kLifeFrames);
        object().image->color.a = left < 0.0f ? 0.0f : left;
    }
    if (age_ >= kLifeFrames) {
        screen().DestroyLater(object());
    }
}

}  // namespace spellspin::game
