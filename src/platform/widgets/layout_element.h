#pragma once

#include <optional>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::platform {

// The sizes a child of a layout group asks for.
struct LayoutHints {
    float minWidth = 0.0f;
    float minHeight = 0.0f;
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
};

// Gives its object layout hints, or takes it out of its group's layout.
class LayoutElement final : public Behaviour {
public:
    LayoutElement(UiObject& object, Screen& screen);
    static constexpr std::string_view kTypeName = "LayoutElement";

    const LayoutHints& hints() const { return hints_; }
    bool ignoreLayout() const { return ignoreLayout_; }

private:
    LayoutHints hints_;
    bool ignoreLayout_ = false;
};

// The hints of an object's LayoutElement; none without one.
std::optional<LayoutHints> HintsOf(const UiObject& object);

}  // namespace spellspin::platform
