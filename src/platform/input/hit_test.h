#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/draw/draw_list.h"

namespace spellspin::platform {

// The topmost item that takes a tap at a canvas point: a button (whether or
// not it can be pressed now, so a greyed-out button still covers what lies
// under it) or an input field. Null when nothing takes it or the
// point lies off the canvas.
const draw::Item* HitTest(const draw::DrawList& list, float x, float y);

// The items of one list that take taps, each with its visible part, for
// many hit tests of that list: each gives what HitTest would, looking at
// these alone with their boxes worked out once.
class TapTargets {
public:
    explicit TapTargets(const draw::DrawList& list);
    const draw::Item* HitTest(float x, float y) const;

private:
    draw::Box bounds_;
    std::vector<std::pair<const draw::Item*, draw::Box>> targets_;
};

// The topmost item of any kind whose visible part holds the canvas point,
// the focus ring aside.
const draw::Item* TopItemAt(const draw::DrawList& list, float x, float y);

// The point where a tap reaches the item: the middle of the part of it that
// is on the canvas and inside its mask. Nothing when none of it is visible.
std::optional<std::pair<float, float>> TapPoint(const draw::DrawList& list, const draw::Item& item);

}  // namespace spellspin::platform
