/*
 * Finds the item at a canvas point by walking the draw list from its end, as later items lie over
 * earlier ones. Boxes are first cut to the canvas and the item's clip, so hidden parts take no
 * taps. Results point into the list and hold only while its items stay in place.
 */
#include "platform/input/hit_test.h"

namespace spellspin::platform {

namespace {
bool TakesTaps(const draw::Item& item) { return item.button || item.input; }

draw::Box Visible(const draw::DrawList& list, const draw::Item& item) {
    draw::Box box = item.canvas.Intersect(list.canvas.bounds());
    return item.clip ? box.Intersect(*item.clip) : box;
}
}  // namespace

const draw::Item* HitTest(const draw::DrawList& list, float x, float y) {
    if (!list.canvas.bounds().Contains(x, y)) {
        return nullptr;
    }
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (TakesTaps(*it) && Visible(list, *it).Contains(x, y)) {
            return &*it;
        }
    }
    return nullptr;
}

// Keeps the list's order, so the walk from the end picks the same item as the free HitTest.
TapTargets::TapTargets(const draw::DrawList& list) : bounds_(list.canvas.bounds()) {
    for (const draw::Item& item : list.items) {
        if (TakesTaps(item)) {
            targets_.emplace_back(&item, Visible(list, item));
        }
    }
}

const draw::Item* TapTargets::HitTest(float x, float y) const {
    if (!bounds_.Contains(x, y)) {
        return nullptr;
    }
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (it->second.Contains(x, y)) {
            return it->first;
        }
    }
    return nullptr;
}

const draw::Item* TopItemAt(const draw::DrawList& list, float x, float y) {
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (it->layer != draw::Layer::Focus && Visible(list, *it).Contains(x, y)) {
            return &*it;
        }
    }
    return nullptr;
}

std::optional<std::pair<float, float>> TapPoint(const draw::DrawList& list, const draw::Item& item) {
    const draw::Box visible = Visible(list, item);
    if (visible.width <= 0.0f || visible.height <= 0.0f) {
        return std::nullopt;
    }
    // A box from 0 to 100 whose clip starts at 60 gives 80; its own middle, 50, would be hidden.
    return std::pair{visible.left + visible.width / 2.0f, visible.top + visible.height / 2.0f};
}

}  // namespace spellspin::platform
