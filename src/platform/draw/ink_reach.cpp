#include "platform/draw/ink_reach.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/bleed.h"
#include "platform/draw/high_contrast.h"
#include "platform/draw/turn.h"

namespace spellspin::platform::draw {

namespace {

// An edge's anti-aliasing reaches a pixel past the box it is drawn in.
constexpr float kInkMargin = 2.0f;

Box Grown(const Box& b, float by) { return {b.left - by, b.top - by, b.width + 2.0f * by, b.height + 2.0f * by}; }

}  // namespace

bool Meets(const Box& a, const std::vector<Box>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
        return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
    });
}

Box InkReach(const DrawList& list, const Item& item, const Box& window, const std::optional<Box>& label) {
    Box reach = item.window;
    if (label) {
        reach = reach.Hull(*label);
    }
    if (item.input) {
        // A field's text scrolls to its caret: its row, the width across.
        reach = {window.left, item.window.top, window.width, item.window.height};
    }
    const Squeeze squeeze = SqueezeOf(list, item);
    if (squeeze.factor != 1.0f) {
        reach = reach.Hull({squeeze.pivotX, reach.top, 0.0f, reach.height});
    }
    // Art that bleeds runs on to the window's edges.
    if (item.bled) {
        reach = reach.Hull(list.canvas.ToWindow(*item.bled));
    }
    // High contrast's plate under the text and a button's outline.
    if (item.plate) {
        reach = reach.Hull(item.plate->window);
    }
    if (item.outlined) {
        for (const Fill& bar : OutlineOf(list, item)) {
            reach = reach.Hull(bar.window);
        }
    }
    return Grown(reach, kInkMargin).Intersect(list.canvas.ToWindow(VisibleArea(list, item)));
}

PaintedItem PaintedItemOf(const DrawList& list, const Item& item, uint64_t look, const Box& reach) {
    const Squeeze squeeze = SqueezeOf(list, item);
    look ^= (static_cast<uint64_t>(std::lround(squeeze.factor * 4096.0f)) * 0x9E3779B97F4A7C15ull) ^
            static_cast<uint64_t>(std::lround(squeeze.pivotX));
    return {item.object, look, reach};
}

}  // namespace spellspin::platform::draw
