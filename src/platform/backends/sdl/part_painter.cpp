#include "platform/backends/sdl/part_painter.h"

#include <utility>

namespace spellspin::platform::sdl {

void PartPainter::Paint(const draw::DrawList& list, const std::vector<uint64_t>& looks, int width, int height) {
    const draw::Box window{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    std::vector<draw::PaintedItem> now = painter_.Painted(list, looks, window);
    // Another canvas or text size moves items whose own look did not change.
    const bool sameLayout = canvas_ == list.canvas && textScale_ == list.textScale;
    draw::Repaint repaint = sameLayout && !painted_.empty() ? draw::ChangedAreas(painted_, now, window)
                                                            : draw::Repaint{true, {}};
    // The picture changed where no item did: all of it.
    repaint.whole = repaint.whole || repaint.boxes.empty();
    canvas_ = list.canvas;
    textScale_ = list.textScale;
    painted_ = std::move(now);
    if (repaint.whole) {
        paintedShare_ = 1.0f;
        painter_.Paint(list);
        return;
    }
    float area = 0.0f;
    for (const draw::Box& box : repaint.boxes) {
        area += box.width * box.height;
    }
    paintedShare_ = area / (window.width * window.height);
    painter_.Paint(list, repaint, painted_);
}

}  // namespace spellspin::platform::sdl
