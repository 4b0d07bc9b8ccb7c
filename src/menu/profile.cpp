#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/server_endpoints.h"
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_store.h"
#include "menu/rules/signin_replies.h"
#include "menu/rules/signin_texts.h"
#include "net/game_server.h"
#include "platform/dialogs/dialogs.h"
#include "platform/draw/text_measurer.h"
#include "platform/draw/text_size.h"
#include "platform/screens/screen.h"
#include "platform/services.h"
#include "platform/scene/ui_access.h"
#include "platform/signin/facebook.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// A long address ends in an ellipsis inside the line's box rather than
// running over the buttons beside and below it.
void MainMenuController::SetFittedLine(platform::UiObject* line, const std::string& text) {
    if (!line->label) {
        return;
    }
    const platform::draw::WidestMeasurer measurer(services().Get<platform::draw::TextMeasurer>());
    const float size = platform::draw::StartingTextSize(line->label->size, platform::draw::StoredTextScale(store()));
    platform::SetText(*line, platform::draw::FitWithEllipsis(measurer, text, size, line->rect.width));
}

void MainMenuController::ShowSignedInName(const std::string& name) {
    for (platform::UiObject* line : {loginText, dailyLoginText}) {
        SetFittedLine(line, signin::LoggedInLine(name));
    }
    ShowOnLoginButton(name);
    platform::SetText(*themesLoginText, signin::ThemesLoginLine(name));
    SetFieldText(profileUsernameText, name);
}

void MainMenuController::RestoreSignedIn() {
    loggedIn = true;
    loginTextObj->SetActive(true);
    ShowSignedInName(store().GetText(keys::kUsername));
    ShowLogoutFor(FacebookService().IsLoggedIn());
}

// The profile page offers the one way out that fits how the player came in:
// the Facebook one also ends the Facebook session.
// The sign-in button holds one line, centred clear of its icon: the line
// under it says who is signed in. A long name or address is drawn a little
// smaller, and one still too long ends in an ellipsis rather than running
// out of the button.
void MainMenuController::ShowOnLoginButton(std::string_view text) {
    if (!loginBtnText->label) {
        return;
    }
    // The layout's size, taken before the first change.
    if (loginButtonFullSize_ <= 0.0f) {
        loginButtonFullSize_ = loginBtnText->label->size;
    }
    const float smallest = loginButtonFullSize_ * 0.7f;
    float width = loginBtnText->rect.width;
    if (const platform::UiObject* icon = screen().Find("btnLoginIcon"); icon != nullptr) {
        width = std::min(width, 2.0f * (std::abs(icon->rect.x) - icon->rect.width / 2.0f));
    }
    const platform::draw::WidestMeasurer measurer(services().Get<platform::draw::TextMeasurer>());
    float size = loginButtonFullSize_;
    while (size > smallest && measurer.Width(text, size) > width) {
        size = std::max(smallest, size - 4.0f);
    }
    loginBtnText->label->size = size;
    // The cut is made at the size larger text starts it from.
    const float drawn = platform::draw::StartingTextSize(size, platform::draw::StoredTextScale(store()));
    platform::SetText(*loginBtnText, platform::draw::FitWithEllipsis(measurer, text, drawn, width));
}

void MainMenuController::ShowLogoutFor(bool facebook) {
    fbBtnObj->SetActive(facebook);
    appleBtnObj->SetActive(!facebook);
}

// The name is saved here at once; the server's check only decides whether a
// Facebook account is registered under it, and a taken name stays saved.
void MainMenuController::saveUsername() {
    const std::string name(FieldText(profileUsernameText));
    net::SendRequest(services(), *this, contracts::kCheckUsername, {name}, [this](const std::string& reply) {
        if (signin::UsernameTaken(reply) || typeLogin != "fb") {
            return;
        }
        const std::string facebookId = store().GetText(keys::kFbId);
        net::SendRequest(services(), *this, contracts::kFacebookRegister, {facebookId, FieldText(profileUsernameText)},
                         [this](const std::string& registered) {
                             if (signin::Succeeded(registered)) {
                                 HomeButtonPressed();
                             }
                             FetchAccount();
                         });
    });
    platform::SetText(*loginText, name);
    platform::SetText(*dailyLoginText, name);
    signin::StoreUsername(store(), name);
    platform::SetText(*themesLoginText, name);
    ShowOnLoginButton(name);
    ShowMessage(signin::kUsernameSavedTitle, signin::kUsernameSavedMessage, [this] { HomeButtonPressed(); });
}

void MainMenuController::Logout() {
    loggedIn = false;
    for (platform::UiObject* line : {loginText, dailyLoginText, themesLoginText}) {
        platform::SetText(*line, "");
    }
    signin::StoreSignedOut(store());
    ApplyTheme(0);
    for (platform::UiObject* total : {jewelsText, jewelsTextThemes, trophyText}) {
        platform::SetText(*total, "0");
    }
    HomeButtonPressed();
    ShowOnLoginButton(signin::kLoginButton);
    ShowMessage(signin::kLogoutTitle, signin::kLogoutMessage, [] {});
}

void MainMenuController::ShowMessage(std::string_view title, std::string_view message, std::function<void()> okay) {
    services().Get<platform::Dialogs>().Show(
        *this, platform::Dialog{std::string(title), std::string(message), {{std::string(signin::kOkay), std::move(okay)}}});
}

}  // namespace spellspin::menu
