#include "game/effects/jewel_object.h"

#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

JewelObject::JewelObject(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {}

void JewelObject::Update() {
    ++age_;
    object().rect.y -= kRisePerFrame;
    if (object().image) {
        const float left = 1.0f - static_cast<float>(age_) / static_cast<float>(kLifeFrames);
        object().image->color.a = left < 0.0f ? 0.0f : left;
    }
    if (age_ >= kLifeFrames) {
        screen().DestroyLater(object());
    }
}

}  // namespace spellspin::game
