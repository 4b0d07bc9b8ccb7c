#include "scores/scroll.h"

#include <cmath>

#include "platform/screens/screen.h"

namespace spellspin::scores {

Scroll::Scroll(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("scrollSpeed", &scrollSpeed);
}

// Only the fraction of the offset is kept: the texture repeats, and a float
// offset that grew for hours would lose the precision of a smooth step.
void Scroll::Update() {
    if (!object().renderer) {
        return;
    }
    const double seconds = static_cast<double>(services().scheduler().RunningTimeUs()) / 1e6;
    object().renderer->offsetX = static_cast<float>(std::fmod(seconds * scrollSpeed, 1.0));
    object().renderer->offsetY = 0.0f;
}

}  // namespace spellspin::scores
