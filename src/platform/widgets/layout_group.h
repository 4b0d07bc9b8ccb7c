#pragma once

#include <cstdint>
#include <vector>

#include "platform/screens/behaviour.h"

namespace spellspin::platform {

// Inner margins of a layout group, in reference pixels.
struct Padding {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

// A UI container that arranges its children. The engine rebuilds the layout
// before the first frame and on every frame after it, so children added,
// hidden or resized are placed again: the four steps of a rebuild, in order.
class LayoutGroup : public Behaviour {
public:
    LayoutGroup(UiObject& object, Screen& screen);

    // One rebuild: the horizontal and vertical inputs, then the two set steps.
    void RebuildLayout();

    void Start() override { RebuildLayout(); }
    void Update() override { RebuildLayout(); }

    Padding& padding() { return padding_; }
    // 0 upper left, 1 upper centre, 2 upper right, 3 to 5 the middle row,
    // 6 to 8 the lower row.
    int32_t& childAlignment() { return childAlignment_; }

protected:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // The active children that take part in layout, in child order.
    std::vector<UiObject*> LayoutChildren();
    // Puts a child with its current size so that its left edge is `left`
    // from the container's left edge and its top edge `top` below the top.
    void PlaceChild(UiObject& child, float left, float top);

private:
    Padding padding_;
    int32_t childAlignment_ = 0;
};

}  // namespace spellspin::platform
