#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/canvas.h"

namespace spellspin::platform {
class UiObject;
}

namespace spellspin::platform::draw {

// One item as a frame painted it: whose it is, a digest of how it looked,
// and the box its ink can reach, in window pixels.
struct PaintedItem {
    const UiObject* object = nullptr;
    uint64_t look = 0;
    Box reach;
};

// What the next frame paints again: the whole picture, or only these boxes
// (whole window pixels, none overlapping another); no box and not whole
// means the picture is unchanged.
struct Repaint {
    bool whole = false;
    std::vector<Box> boxes;
};

// Past this part of the window a frame is painted whole: clipping to many
// boxes saves little over it.
inline constexpr float kMostRepainted = 0.5f;

// The boxes of `now` that differ from `before`: where an item came, went,
// moved or changed, at its old place and at its new one. Items are matched by
// object; items painted in another order, which may cover one another
// differently, make the whole picture change.
Repaint ChangedAreas(const std::vector<PaintedItem>& before, const std::vector<PaintedItem>& now,
                     const Box& window);

}  // namespace spellspin::platform::draw
