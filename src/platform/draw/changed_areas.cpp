#include "platform/draw/changed_areas.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace spellspin::platform::draw {

namespace {

// Out to whole pixels, so a clipped repaint meets the pixels around it with
// no seam of half-covered edge pixels.
Box Outward(const Box& b) {
    const float left = std::floor(b.left);
    const float top = std::floor(b.top);
    return {left, top, std::ceil(b.right()) - left, std::ceil(b.bottom()) - top};
}

bool Touch(const Box& a, const Box& b) {
    return a.left <= b.right() && b.left <= a.right() && a.top <= b.bottom() && b.top <= a.bottom();
}

float Area(const Box& b) { return b.width * b.height; }

// Boxes that touch become their hull, until none touches another: the page
// clips to fewer, larger boxes, and a pixel is never painted twice.
std::vector<Box> Merged(std::vector<Box> boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (Touch(boxes[i], boxes[j])) {
                    boxes[i] = boxes[i].Hull(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    return boxes;
}

}  // namespace

Repaint ChangedAreas(const std::vector<PaintedItem>& before, const std::vector<PaintedItem>& now,
                     const Box& window) {
    // An object drawn more than once (under its focus ring) is matched
    // occurrence by occurrence.
    std::unordered_map<const UiObject*, std::vector<std::size_t>> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = before.size(); i-- > 0;) {
        earlier[before[i].object].push_back(i);
    }
    std::vector<bool> kept(before.size(), false);
    std::vector<Box> boxes;
    const auto add = [&](const Box& b) {
        const Box seen = Outward(b).Intersect(window);
        if (seen.width > 0.0f && seen.height > 0.0f) {
            boxes.push_back(seen);
        }
    };
    std::size_t last = 0;
    bool any = false;
    for (const PaintedItem& item : now) {
        const auto found = earlier.find(item.object);
        if (found == earlier.end() || found->second.empty()) {
            add(item.reach);
            continue;
        }
        const std::size_t i = found->second.back();
        found->second.pop_back();
        if (any && i < last) {
            return {true, {}};
        }
        any = true;
        last = i;
        kept[i] = true;
        if (before[i].look != item.look || !(before[i].reach == item.reach)) {
            add(before[i].reach);
            add(item.reach);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) {
            add(before[i].reach);
        }
    }
    Repaint repaint{false, Merged(std::move(boxes))};
    float area = 0.0f;
    for (const Box& b : repaint.boxes) {
        area += Area(b);
    }
    if (area > kMostRepainted * Area(window)) {
        return {true, {}};
    }
    return repaint;
}

}  // namespace spellspin::platform::draw
