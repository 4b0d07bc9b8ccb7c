#include "platform/draw/canvas.h"

#include <algorithm>

namespace spellspin::platform::draw {

Box Box::Intersect(const Box& other) const {
    const float l = std::max(left, other.left);
    const float t = std::max(top, other.top);
    const float r = std::min(right(), other.right());
    const float b = std::min(bottom(), other.bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

Canvas Canvas::For(const Display& display) {
    Canvas c;
    if (!display.IsPortrait()) {
        c.width = kLongSide;
        c.height = kShortSide;
    }
    const auto w = static_cast<float>(std::max<int32_t>(display.width, 1));
    const auto h = static_cast<float>(std::max<int32_t>(display.height, 1));
    c.scale = std::min(w / c.width, h / c.height);
    c.offsetX = (w - c.width * c.scale) / 2.0f;
    c.offsetY = (h - c.height * c.scale) / 2.0f;
    return c;
}

}  // namespace spellspin::platform::draw
