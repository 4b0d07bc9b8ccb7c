/*
 * Drives e-mail sign-in, sign-up and verification as chains of server requests, each step starting
 * in the reply handler of the one before. Both entry points first ask whether the address exists,
 * then send the password. Login completes the sign-in at once, while sign-up stops at a request to
 * verify, and verifyTest finishes it later. The address is shared between these steps through
 * emailUser, and failures are reported through MarkEmailFields.
 */
#include <string>

#include "contracts/server_endpoints.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_store.h"
#include "menu/rules/secret_text.h"
#include "menu/rules/signin_replies.h"
#include "menu/rules/signin_texts.h"
#include "net/game_server.h"
#include "platform/scene/ui_access.h"

namespace spellspin::menu {

namespace {

constexpr platform::Color kMarkedField{1.0f, 0.7f, 0.7f, 1.0f};

}  // namespace

// The password goes out in one request; then the request text built here is
// wiped, so the menu holds no copy of it beyond the field. It is never
// stored. The field keeps it while the server refuses, so a player who
// mistyped the address does not type it again; a success empties it.
void MainMenuController::SendWithPassword(const contracts::Endpoint<2>& endpoint,
                                          platform::WebRequests::Continuation then) {
    // The order of the values is fixed: address first, then password.
    std::string target = contracts::RequestTarget(endpoint, {FieldText(emailText), FieldText(emailPasswordText)});
    net::SendToGameServer(services(), *this, target, std::move(then));
    WipeSecret(target);
}

void MainMenuController::emailLogin() {
    // Kept in a member because the reply handler runs after this method has returned and compares
    // the reply with it.
    emailUser = FieldText(emailText);
    net::SendRequest(services(), *this, contracts::kEmailGetUser, {emailUser}, [this](const std::string& reply) {
        // An empty address counts as found, so it passes this test and the password request still
        // goes out.
        if (!signin::AddressFound(reply, emailUser)) {
            MarkEmailFields(signin::kEmailNotFound);
            return;
        }
        SendWithPassword(contracts::kEmailLogin, [this](const std::string& login) {
            if (!signin::Succeeded(login)) {
                MarkEmailFields(signin::kPasswordIncorrect);
                return;
            }
            // Copies the field's text first, because CompleteEmailSignIn empties that field.
            CompleteEmailSignIn(std::string(FieldText(emailText)));
            HomeButtonPressed();
            // The totals are requested after the sign-in is complete, when the account key is
            // already in the store.
            GetJewels();
            GetTrophies();
        });
    });
}

void MainMenuController::emailSignUp() {
    emailUser = FieldText(emailText);
    net::SendRequest(services(), *this, contracts::kEmailGetUser, {emailUser}, [this](const std::string& reply) {
        // The password is looked at when the reply arrives, not when the button was pressed. A
        // known address wins over a missing password, so "user already exists" is shown even with
        // an empty password field.
        switch (signin::SignUpStepFor(reply, emailUser, FieldText(emailPasswordText))) {
            case signin::SignUpStep::UserExists:
                MarkEmailFields(signin::kUserExists);
                return;
            case signin::SignUpStep::EnterPassword:
                MarkEmailFields(signin::kEnterPassword);
                return;
            case signin::SignUpStep::Register:
                SendWithPassword(contracts::kEmailRegister, [this](const std::string& registered) {
                    if (!signin::Succeeded(registered)) {
                        MarkEmailFields(signin::kPasswordIncorrect);
                        return;
                    }
                    // Registration does not sign the player in: the password is wiped, the verify
                    // button replaces the other two, and loggedIn is left alone until verifyTest
                    // succeeds.
                    WipeField(emailPasswordText);
                    verifyBtnObj->SetActive(true);
                    signupBtnObj->SetActive(false);
                    loginBtnObj->SetActive(false);
                    platform::SetText(*loginErrorInfo, signin::kPleaseVerify);
                    // The reply is ignored, so the prompt to verify stays whatever the server
                    // answers.
                    net::SendRequest(services(), *this, contracts::kEmailSend, {FieldText(emailText)},
                                     [](const std::string&) {});
                });
                return;
        }
    });
}

// Uses the address remembered in emailUser rather than the field. A reply without the verified
// word changes nothing, so the player can simply press again later.
void MainMenuController::verifyTest() {
    net::SendRequest(services(), *this, contracts::kEmailVerified, {emailUser}, [this](const std::string& reply) {
        if (!signin::AddressVerified(reply)) {
            return;
        }
        CompleteEmailSignIn(emailUser);
        FetchAccount();
        HomeButtonPressed();
    });
}

// Shared last step of login and verification. The address is taken by value, so it stays intact
// while the fields it may have come from are overwritten and emptied.
void MainMenuController::CompleteEmailSignIn(std::string address) {
    platform::SetText(*loginText, address);
    platform::SetText(*dailyLoginText, address);
    SetFieldText(profileUsernameText, address);
    signin::StoreEmailAccount(store(), address);
    loggedIn = true;
    ShowLogoutFor(false);
    platform::SetText(*themesLoginText, address);
    ShowOnLoginButton(address);
    SetFieldText(emailText, "");
    WipeField(emailPasswordText);
    SetInteractable(dailySoloButton, true);
    platform::SetText(*loginType, "");
}

// Tints both fields whichever one is at fault; the message alone tells the cases apart.
void MainMenuController::MarkEmailFields(std::string_view message) {
    platform::SetImageColor(*emailTextImage, kMarkedField);
    platform::SetImageColor(*emailTextPasswordImage, kMarkedField);
    platform::SetText(*loginErrorInfo, message);
}

// Undoes MarkEmailFields: both tints and the message go, but the typed text stays.
void MainMenuController::ClearEmail() {
    platform::SetImageColor(*emailTextImage, platform::kWhite);
    platform::SetImageColor(*emailTextPasswordImage, platform::kWhite);
    platform::SetText(*loginErrorInfo, "");
}

// Restores the buttons that a successful registration swapped for the verify button.
void MainMenuController::PrepareEmailButtons() {
    signupBtnObj->SetActive(true);
    loginBtnObj->SetActive(true);
    verifyBtnObj->SetActive(false);
}

}  // namespace spellspin::menu
