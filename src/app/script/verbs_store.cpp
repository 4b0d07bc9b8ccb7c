/*
 * Gives scripts direct access to the engine's settings store by key; the writing verbs return no
 * error text of their own.
 */
#include "app/script/script_driver.h"

#include "app/script/driver_text.h"
#include "platform/store/settings_store.h"

namespace spellspin::app {

using platform::UiObject;

void ScriptDriver::RegisterStoreVerbs() {
    // The handlers keep this reference rather than a copy, so the store must outlive them.
    auto& store = engine_.services().store();
    Query("get-int", 1, [&store](const Args& a) { return std::to_string(store.GetInt(a[0])); });
    Query("get-text", 1, [&store](const Args& a) { return store.GetText(a[0]); });
    Query("has", 1, [&store](const Args& a) { return std::string(store.Has(a[0]) ? "1" : "0"); });
    Command("set-int", 2, [&store](const Args& a) -> std::optional<std::string> {
        // The value has to be a number, whereas set-text passes its argument on unchanged.
        store.SetInt(a[0], ParseInt(a[1]));
        return std::nullopt;
    });
    Command("set-text", 2, [&store](const Args& a) -> std::optional<std::string> {
        store.SetText(a[0], a[1]);
        return std::nullopt;
    });
    Command("delete", 1, [&store](const Args& a) -> std::optional<std::string> {
        store.Delete(a[0]);
        return std::nullopt;
    });
}

}  // namespace spellspin::app
