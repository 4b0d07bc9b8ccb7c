/*
 * Runs a two-state switch whose state lives in the settings store, not in the object. The layout
 * supplies the key and texts, Load checks them and finds the label, and each Toggle writes the
 * store and then calls Show to redraw from it.
 */
#include "menu/setting_switch.h"

#include "contracts/screen_words.h"
#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

SettingSwitch::SettingSwitch(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("key", &key);
    fields().Add("text", &text);
    fields().Add("onText", &onText);
    fields().Add("offText", &offText);
    AddOperation("Toggle", [this] { Toggle(); });
}

// Only the settings a player may switch: a layout cannot make a switch of
// any other stored value.
void SettingSwitch::Load() {
    if (key != keys::kHighContrast && key != keys::kReducedMotion) {
        throw platform::LoadError(screen().file() + ": object \"" + object().name() + "\": \"" + key +
                                  "\" is not a setting a switch may flip");
    }
    // Must be set before Show, which dereferences it.
    stateText_ = &Require(text);
    Show();
}

void SettingSwitch::Toggle() {
    // Any value other than 1 counts as off, here and in Show, so a stored 2 reads as off and
    // toggles to 1.
    store().SetInt(key, store().GetInt(key) == 1 ? 0 : 1);
    Show();
}

void SettingSwitch::Show() {
    platform::SetText(*stateText_,
                      contracts::Translated(store().GetInt(key) == 1 ? onText : offText, store().GetInt(keys::kLang)));
}

}  // namespace spellspin::menu
