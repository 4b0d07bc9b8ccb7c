#pragma once

#include <string_view>

#include "platform/store/settings_store.h"

// What each sign-in step writes to the settings store. A password is never
// among it.
namespace spellspin::menu::signin {

// Facebook, once the user id is known: the id is the account key.
void StoreFacebookAccount(platform::SettingsStore& store, std::string_view facebookId);
// Sign in with Apple: the identity token is the account key, and the name
// stays "apple" until the player picks one.
void StoreAppleAccount(platform::SettingsStore& store, std::string_view identityToken);
// An e-mail sign-in: the address is both the account key and the name.
void StoreEmailAccount(platform::SettingsStore& store, std::string_view address);
// A name saved on the profile page.
void StoreUsername(platform::SettingsStore& store, std::string_view name);
// Signing out: no account, no bought theme, both totals "0".
void StoreSignedOut(platform::SettingsStore& store);

}  // namespace spellspin::menu::signin
