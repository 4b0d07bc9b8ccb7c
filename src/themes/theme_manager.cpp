/*
 * Registers one slot per themed name as a field at construction and fills the slots by name when
 * Load runs; the shared index i ties each name to its slot.
 */
#include "themes/theme_manager.h"

#include <string>

#include "platform/screens/object_lookup.h"

namespace spellspin::themes {

ThemeManager::ThemeManager(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    for (std::size_t i = 0; i < kThemedObjects.size(); ++i) {
        fields().Add(std::string(kThemedObjects[i]), &found_[i]);
    }
}

void ThemeManager::Load() {
    for (std::size_t i = 0; i < kThemedObjects.size(); ++i) {
        found_[i] = platform::ObjectLookup::FindIncludingInactive(&screen(), kThemedObjects[i]);
    }
}

}  // namespace spellspin::themes
