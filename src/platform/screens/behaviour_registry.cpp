/*
 * Makes a behaviour by running the factory stored under its type name, then gives it that name.
 */
#include "platform/screens/behaviour_registry.h"

#include "platform/screens/behaviour.h"

namespace spellspin::platform {

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view type, UiObject& object, Screen& screen) const {
    auto it = factories_.find(type);
    if (it == factories_.end()) {
        return nullptr;
    }
    std::unique_ptr<Behaviour> made = it->second(object, screen);
    if (made) {
        // typeName_ is a view of the map's key, not a copy, so the registry must outlive the
        // behaviours it makes.
        made->typeName_ = it->first;
    }
    return made;
}

}  // namespace spellspin::platform
