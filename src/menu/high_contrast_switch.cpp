/*
 * Shows the stored high-contrast setting as "on" or "off" and flips it on "ToggleHighContrast";
 * the class keeps no copy of the setting, so Show reads the store afresh.
 */
#include "menu/high_contrast_switch.h"

#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

HighContrastSwitch::HighContrastSwitch(platform::UiObject& object, platform::Screen& screen)
    : Behaviour(object, screen) {
    AddOperation("ToggleHighContrast", [this] { Toggle(); });
}

void HighContrastSwitch::Load() {
    // Must be set before Show runs, which writes through it.
    stateText_ = &Require("highContrastText");
    Show();
}

void HighContrastSwitch::Toggle() {
    // Any stored number other than 1 counts as off, so a press turns it to 1.
    store().SetInt(keys::kHighContrast, store().GetInt(keys::kHighContrast) == 1 ? 0 : 1);
    Show();
}

void HighContrastSwitch::Show() { platform::SetText(*stateText_, store().GetInt(keys::kHighContrast) == 1 ? "on" : "off"); }

}  // namespace spellspin::menu
