/*
 * Carries the menu through Sign in with Apple, from the button to a registered account.
 * LoginToApple starts the platform service and Update keeps it running until it calls back with a
 * credential or a failure. A credential signs the player in locally at once; only then is the
 * server asked whether the account exists, and it is registered if not.
 */
#include <optional>
#include <string>

#include "contracts/server_endpoints.h"
#include "contracts/settings_keys.h"
#include "contracts/utf8.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_store.h"
#include "menu/rules/signin_replies.h"
#include "menu/rules/signin_texts.h"
#include "net/game_server.h"
#include "platform/scene/ui_access.h"
#include "platform/signin/apple_sign_in.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// The identity token names the account on the game server, so it goes to
// the store and the server only: never to the log, a label or a dialog.

void MainMenuController::LoginToApple() {
    // Set before LogIn so that Update starts driving the service; nothing in these methods sets it
    // back.
    appleStarted = true;
    services().Get<platform::AppleSignIn>().LogIn(
        *this, platform::AppleLoginScopes{.fullName = true, .email = true},
        [this](const std::optional<platform::AppleCredential>& credential) {
            // The success callback can arrive without a credential, which is handled like an
            // error.
            if (credential) {
                AppleSignedIn(*credential);
            } else {
                AppleFailed();
            }
        },
        [this](const std::string&) { AppleFailed(); });
}

void MainMenuController::Update() {
    // Leaves the service alone until the player has asked for an Apple sign-in.
    if (appleStarted) {
        services().Get<platform::AppleSignIn>().Update();
    }
}

void MainMenuController::AppleSignedIn(const platform::AppleCredential& credential) {
    // The token comes as raw bytes, so the length is passed explicitly and no terminating zero is
    // needed.
    const std::string_view bytes(reinterpret_cast<const char*>(credential.identityToken.data()),
                                 credential.identityToken.size());
    Token = contracts::utf8::Repaired(bytes);
    loggedIn = true;
    ShowLogoutFor(false);
    loginTextObj->SetActive(true);
    ShowOnly({profilePage});
    for (platform::UiObject* line : {loginText, dailyLoginText, themesLoginText}) {
        platform::SetText(*line, signin::kPickUsername);
    }
    ShowOnLoginButton(signin::kPickUsername);
    SetFieldText(profileUsernameText, signin::kPickUsername);
    // Has to happen before the server is asked, because RegisterAppleAccount reads the account key
    // back from the store.
    signin::StoreAppleAccount(store(), Token);
    appleObj->SetActive(true);
    SetInteractable(dailySoloButton, true);
    platform::SetText(*loginType, signin::kAppleLoginType);
    emailUser = Token;
    net::SendRequest(services(), *this, contracts::kAppleGetUser, {Token},
                     [this, token = Token](const std::string& reply) {
                         if (!signin::AppleAccountExists(reply, token)) {
                             RegisterAppleAccount();
                         }
                     });
}

// Registered under whatever the name field holds when the check returns:
// normally still "pick username".
void MainMenuController::RegisterAppleAccount() {
    const std::string account = store().GetText(keys::kUserId);
    const std::string name(FieldText(profileUsernameText));
    // The account data is fetched only after the registration has been answered, and the content
    // of that answer is not examined.
    net::SendRequest(services(), *this, contracts::kAppleRegister, {account, name},
                     [this](const std::string&) { FetchAccount(); });
}

void MainMenuController::AppleFailed() {
    // The dialog shows this fixed text; the error string passed to the callback is ignored.
    Error = std::string(signin::kAppleTokenFailed);
    ShowMessage(signin::kAppleFailTitle, signin::AppleFailMessage(Error), [] {});
}

}  // namespace spellspin::menu
