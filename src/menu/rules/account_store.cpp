/*
 * Records the outcome of a sign-in, a name change or a sign-out as plain values in the settings
 * store passed in. The functions that sign a player in write the account's values first and set
 * kLoggedIn to 1 last. StoreSignedOut sets that flag back to 0 and resets the themes, totals and
 * name. Nothing is returned and no state is held here.
 */
#include "menu/rules/account_store.h"

#include "contracts/themes.h"
#include "contracts/settings_keys.h"
#include "menu/rules/signin_texts.h"

namespace spellspin::menu::signin {

namespace keys = contracts::keys;

void StoreFacebookAccount(platform::SettingsStore& store, std::string_view facebookId) {
    store.SetText(keys::kUserId, facebookId);
    store.SetText(keys::kFbId, facebookId);
    store.SetInt(keys::kLoggedIn, 1);
}

void StoreAppleAccount(platform::SettingsStore& store, std::string_view identityToken) {
    store.SetText(keys::kUsername, kAppleUsername);
    store.SetText(keys::kUserId, identityToken);
    store.SetInt(keys::kLoggedIn, 1);
}

void StoreEmailAccount(platform::SettingsStore& store, std::string_view address) {
    store.SetText(keys::kUserId, address);
    store.SetText(keys::kUsername, address);
    store.SetInt(keys::kLoggedIn, 1);
}

// Leaves kUserId untouched, so a new name does not change the account key.
void StoreUsername(platform::SettingsStore& store, std::string_view name) {
    store.SetText(keys::kUsername, name);
    store.SetInt(keys::kLoggedIn, 1);
}

void StoreSignedOut(platform::SettingsStore& store) {
    store.SetInt(keys::kLoggedIn, 0);
    store.SetText(keys::kUserId, "");
    // Starts at 1 because theme 0 is Classic, which needs no purchase.
    for (int theme = 1; theme < contracts::kThemeCount; ++theme) {
        store.SetText(keys::ThemeOwned(theme), keys::kNotOwnedFlag);
    }
    store.SetText(keys::kJewels, "0");
    store.SetText(keys::kTrophies, "0");
    store.SetText(keys::kUsername, "");
}

}  // namespace spellspin::menu::signin
