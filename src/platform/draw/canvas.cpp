/*
 * Fits the reference canvas into a window and does the box arithmetic drawing builds on. `For`
 * derives the scale and offsets from the display; `Bled` reads them back through `WindowBounds` to
 * find how far a box on the canvas's edge runs out. `Intersect` and `Hull` need both boxes in the
 * same pixels.
 */
#include "platform/draw/canvas.h"

#include <algorithm>

namespace spellspin::platform::draw {

Box Box::Intersect(const Box& other) const {
    const float l = std::max(left, other.left);
    const float t = std::max(top, other.top);
    const float r = std::min(right(), other.right());
    const float b = std::min(bottom(), other.bottom());
    // Boxes that do not meet give a zero size, not a negative one.
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

Box Box::Hull(const Box& other) const {
    const float l = std::min(left, other.left);
    const float t = std::min(top, other.top);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

Canvas Canvas::For(const Display& display) {
    Canvas c;
    if (!display.IsPortrait()) {
        c.width = kLongSide;
        c.height = kShortSide;
    }
    // At least one pixel, which keeps the scale above zero: `CanvasX` and `CanvasY` divide by it.
    c.windowWidth = static_cast<float>(std::max<int32_t>(display.width, 1));
    c.windowHeight = static_cast<float>(std::max<int32_t>(display.height, 1));
    // Insets that would leave nothing are cut back to leave a pixel.
    const SafeArea& safe = display.safeArea;
    const float left = static_cast<float>(std::clamp<int32_t>(safe.left, 0, display.width));
    const float top = static_cast<float>(std::clamp<int32_t>(safe.top, 0, display.height));
    const float w = std::max(1.0f, c.windowWidth - left - static_cast<float>(std::max<int32_t>(safe.right, 0)));
    const float h = std::max(1.0f, c.windowHeight - top - static_cast<float>(std::max<int32_t>(safe.bottom, 0)));
    // The tighter side decides: a 1080 x 2400 window without insets gives min(1, 1.25) = 1, and
    // the 480 pixels left over put offsetY at 240.
    c.scale = std::min(w / c.width, h / c.height);
    c.offsetX = std::min(left, c.windowWidth - 1.0f) + (w - c.width * c.scale) / 2.0f;
    c.offsetY = std::min(top, c.windowHeight - 1.0f) + (h - c.height * c.scale) / 2.0f;
    return c;
}

Box Canvas::Bled(const Box& box) const {
    // Within half a canvas pixel counts as on the edge: layouts are written
    // in whole pixels, moved ones may not be.
    constexpr float kOnEdge = 0.5f;
    const Box window = WindowBounds();
    // The min and max leave an edge already past the window where it is.
    const float l = box.left <= kOnEdge ? std::min(box.left, window.left) : box.left;
    const float t = box.top <= kOnEdge ? std::min(box.top, window.top) : box.top;
    const float r = box.right() >= width - kOnEdge ? std::max(box.right(), window.right()) : box.right();
    const float b = box.bottom() >= height - kOnEdge ? std::max(box.bottom(), window.bottom()) : box.bottom();
    return {l, t, r - l, b - t};
}

}  // namespace spellspin::platform::draw
