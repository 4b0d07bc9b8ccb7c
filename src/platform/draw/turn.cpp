/*
 * Folds the rotations of an item's object and its ancestors into one horizontal scale and the
 * window x it applies about.
 */
#include "platform/draw/turn.h"

#include <cmath>
#include <numbers>

#include "platform/draw/draw_list_builder.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::draw {

Squeeze SqueezeOf(const DrawList& list, const Item& item) {
    float degrees = 0.0f;
    const UiObject* pivot = nullptr;
    for (const UiObject* o = item.object; o != nullptr; o = o->parent()) {
        if (o->rotationY != 0.0f) {
            degrees += o->rotationY;
            pivot = pivot != nullptr ? pivot : o;
        }
    }
    if (pivot == nullptr) {
        return {};
    }
    const Box box = CanvasBox(*pivot);
    // Past 90 degrees the cosine is negative, so its absolute value is taken: 120 degrees gives
    // 0.5.
    return {std::fabs(std::cos(degrees * std::numbers::pi_v<float> / 180.0f)),
            list.canvas.WindowX(box.left + box.width / 2.0f)};
}

}  // namespace spellspin::platform::draw
