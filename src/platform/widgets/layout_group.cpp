/*
 * Shared base of the layout containers: each rebuild runs four steps that subclasses supply, both
 * input steps before both set steps. Subclasses get the participating children and a helper that
 * places one by its edges. Padding and alignment are bound to fields here but not applied.
 */
#include "platform/widgets/layout_group.h"

#include "platform/screens/screen.h"
#include "platform/widgets/layout_element.h"

namespace spellspin::platform {

LayoutGroup::LayoutGroup(UiObject& object, Screen& screen) : Behaviour(object, screen) {
    fields().Add("paddingLeft", &padding_.left);
    fields().Add("paddingRight", &padding_.right);
    fields().Add("paddingTop", &padding_.top);
    fields().Add("paddingBottom", &padding_.bottom);
    fields().Add("childAlignment", &childAlignment_);
}

void LayoutGroup::RebuildLayout() {
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
    SetLayoutHorizontal();
    SetLayoutVertical();
}

std::vector<UiObject*> LayoutGroup::LayoutChildren() {
    std::vector<UiObject*> children;
    for (const auto& child : object().children()) {
        const auto* element = Screen::BehaviourOn<LayoutElement>(child.get());
        // A child without a LayoutElement takes part; only a set ignoreLayout takes an active one
        // out.
        if (child->activeSelf() && (element == nullptr || !element->ignoreLayout())) {
            children.push_back(child.get());
        }
    }
    return children;
}

void LayoutGroup::PlaceChild(UiObject& child, float left, float top) {
    const Rect& box = object().rect;
    // The rect's position is the child's centre measured from the container's centre. In a box 200
    // wide, a child 40 wide with left 10 gets x = -100 + 10 + 20 = -70.
    child.rect.x = -box.width / 2 + left + child.rect.width / 2;
    child.rect.y = -box.height / 2 + top + child.rect.height / 2;
}

}  // namespace spellspin::platform
