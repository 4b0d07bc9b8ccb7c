/*
 * Takes the menu's player through a Facebook login and back out of it. FBLoginTest starts a chain
 * of replies: the login leads to a request for the id, and FacebookIdArrived stores the account,
 * asks for the first name and fetches the totals. FacebookNameArrived then marks the player logged
 * in and changes the pages. A failed reply ends its branch of the chain without a message, leaving
 * the screen as it was. FBLogout resets the labels, flags and buttons.
 */
#include <string>
#include <vector>

#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_store.h"
#include "menu/rules/signin_texts.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/signin/facebook.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::menu {

namespace keys = contracts::keys;
namespace facebook = platform::facebook;

namespace {

// A field the reply lacks comes back as empty text, so callers can't tell it from a field that is
// present but empty.
std::string FieldOf(const platform::GraphResult& result, std::string_view name) {
    const auto it = result.fields.find(name);
    return it == result.fields.end() ? std::string{} : it->second;
}

}  // namespace

platform::Facebook& MainMenuController::FacebookService() const { return services().Get<platform::Facebook>(); }

// The visibility signal goes to this menu on every opening: the service was
// initialised by an earlier one, whose listener ended with it.
void MainMenuController::InitFacebook() {
    platform::Facebook& sdk = FacebookService();
    // The cover is the opposite of the signal: it goes up when the game is hidden and comes down
    // when it is shown again.
    auto visibility = [this](bool gameShown) { facebookCover.Set(services().scheduler(), !gameShown); };
    if (sdk.IsInitialized()) {
        sdk.WatchVisibility(*this, visibility);
        sdk.ActivateApp();
        return;
    }
    sdk.Init(
        *this,
        [this] {
            platform::Facebook& initialized = FacebookService();
            // Init's continuation also runs when the start failed, so the service is asked for its
            // state before the app is activated.
            if (initialized.IsInitialized()) {
                initialized.ActivateApp();
            } else {
                log().Error(std::string(signin::kFacebookInitFailed));
            }
        },
        visibility);
}

void MainMenuController::FBLoginTest() {
    // With a player already logged in, the same button just opens the profile page and sends no
    // request.
    if (loggedIn) {
        ShowOnly({profilePage});
        return;
    }
    FacebookService().LogInWithReadPermissions(
        *this, {std::string(facebook::kPublicProfile), std::string(facebook::kEmail)},
        [this](const platform::FacebookLoginResult&) {
            // A cancelled login leaves nobody logged in.
            if (!FacebookService().IsLoggedIn()) {
                return;
            }
            FacebookService().GraphGet(*this, std::string(facebook::kIdPath),
                                       [this](const platform::GraphResult& result) { FacebookIdArrived(result); });
            // Here the button opens in pro mode only; FacebookNameArrived opens it whatever the
            // mode.
            if (StoreFlag(keys::kProMode)) {
                SetInteractable(dailySoloButton, true);
            }
        });
}

void MainMenuController::FacebookIdArrived(const platform::GraphResult& result) {
    if (!result.ok()) {
        return;
    }
    // The account is stored before FetchAccount runs, because its requests read the user id from
    // the store and drop replies once that id changes.
    signin::StoreFacebookAccount(store(), FieldOf(result, "id"));
    FacebookService().GraphGet(*this, std::string(facebook::kFirstNamePath),
                               [this](const platform::GraphResult& name) { FacebookNameArrived(name); });
    appleObj->SetActive(false);
    FetchAccount();
}

void MainMenuController::FacebookNameArrived(const platform::GraphResult& result) {
    if (!result.ok()) {
        return;
    }
    const std::string name = FieldOf(result, "first_name");
    platform::SetText(*loginText, name);
    platform::SetText(*dailyLoginText, name);
    // Only a name reply that succeeded gets this far, so a failed one leaves loggedIn and the
    // stored name untouched.
    loggedIn = true;
    store().SetText(keys::kUsername, name);
    ShowLogoutFor(true);
    loginTextObj->SetActive(true);
    ShowSignedInName(name);
    loginPage->SetActive(false);
    profilePage->SetActive(true);
    typeLogin = "fb";
    platform::SetText(*loginType, signin::FacebookLoginType(name));
    SetInteractable(dailySoloButton, true);
}

void MainMenuController::FBLogout() {
    HideAllPages();
    FacebookService().LogOut();
    fbBtnObj->SetActive(true);
    appleBtnObj->SetActive(true);
    ShowOnLoginButton(signin::kLoginButton);
    store().SetInt(keys::kLoggedIn, 0);
    // These come back after HideAllPages at the top; shown before it, they could be hidden again.
    for (platform::UiObject* shown : {menuPageObject, menuFooterObject, logoObject}) {
        shown->SetActive(true);
    }
    loggedIn = false;
    appleObj->SetActive(true);
    platform::SetText(*jewelsText, "0");
    platform::SetText(*trophyText, "0");
    if (StoreFlag(keys::kProMode)) {
        SetInteractable(dailySoloButton, false);
    }
    Logout();
}

}  // namespace spellspin::menu
