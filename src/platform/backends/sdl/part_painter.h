#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backends/sdl/painter.h"
#include "platform/draw/changed_areas.h"

namespace spellspin::platform::sdl {

// Paints each list again only where it differs from the list painted before
// (draw::ChangedAreas), onto a picture that keeps its pixels between frames:
// the software renderer's window, a picture in memory. A game frame changes
// a few per cent of the window; painting all of it was most of the frame.
class PartPainter {
public:
    explicit PartPainter(Painter& painter) : painter_(painter) {}

    // Paints the list into a window of `width` x `height` pixels; `looks`
    // holds each item's digest, as draw::DigestOf gives them.
    void Paint(const draw::DrawList& list, const std::vector<uint64_t>& looks, int width, int height);
    // The next list is painted whole (the picture was lost or drawn over).
    void Forget() { painted_.clear(); }
    // The part of the window the last paint covered, from 0 to 1.
    float paintedShare() const { return paintedShare_; }

private:
    Painter& painter_;
    std::vector<draw::PaintedItem> painted_;
    // The canvas and text size the painted items were laid out in.
    std::optional<draw::Canvas> canvas_;
    float textScale_ = 0.0f;
    float paintedShare_ = 1.0f;
};

}  // namespace spellspin::platform::sdl
