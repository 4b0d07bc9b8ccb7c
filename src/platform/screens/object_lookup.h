#pragma once

#include <string_view>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

class Screen;

// The lookups the theme managers make, on the engine's one depth-first
// search: each child is tested before its subtree, hidden objects included,
// names compared exactly.
struct ObjectLookup {
    // The first object of the open screen with that name; null when no
    // screen is open or none has it.
    static UiObject* FindIncludingInactive(Screen* activeScreen, std::string_view name);
    // The first descendant of `object` with that name, or null.
    static UiObject* FindInChildrenIncludingInactive(UiObject& object, std::string_view name);
};

}  // namespace spellspin::platform
