/*
 * Binds an element's size hints and its opt-out flag to named fields, and gives layout code the
 * hints of an object that has such an element.
 */
#include "platform/widgets/layout_element.h"

#include "platform/screens/screen.h"

namespace spellspin::platform {

LayoutElement::LayoutElement(UiObject& object, Screen& screen) : Behaviour(object, screen) {
    fields().Add("minWidth", &hints_.minWidth);
    fields().Add("minHeight", &hints_.minHeight);
    fields().Add("preferredWidth", &hints_.preferredWidth);
    fields().Add("preferredHeight", &hints_.preferredHeight);
    fields().Add("ignoreLayout", &ignoreLayout_);
}

std::optional<LayoutHints> HintsOf(const UiObject& object) {
    if (const auto* element = Screen::BehaviourOn<LayoutElement>(&object)) {
        // This copies the hints, so the result does not follow later changes to the fields.
        return element->hints();
    }
    return std::nullopt;
}

}  // namespace spellspin::platform
