#include "platform/screens/object_lookup.h"

#include "platform/screens/screen.h"

namespace spellspin::platform {

// The screen's root objects are the children of its tree's root, which has
// no name of the game's own.
UiObject* ObjectLookup::FindIncludingInactive(Screen* activeScreen, std::string_view name) {
    return activeScreen != nullptr ? platform::FindInChildrenIncludingInactive(activeScreen->root(), name) : nullptr;
}

UiObject* ObjectLookup::FindInChildrenIncludingInactive(UiObject& object, std::string_view name) {
    return platform::FindInChildrenIncludingInactive(object, name);
}

}  // namespace spellspin::platform
