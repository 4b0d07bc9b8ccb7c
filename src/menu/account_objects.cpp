/*
 * Publishes the account side of the menu controller by name: layout names lead to member pointers,
 * and operation names lead to methods. AccountObjectFields returns its pairs to ObjectFields,
 * which appends them to the menu's own list, so the same loops register and bind them.
 * RegisterAccount is the last step of RegisterOperations. The three helpers at the end read, write
 * and wipe the text of an input field, and they accept an object that has no input.
 */
#include <array>
#include <string>

#include "menu/main_menu_controller.h"
#include "menu/rules/secret_text.h"

namespace spellspin::menu {

using platform::UiObject;

// The objects of the account pages and the high-score page's lists, by the
// names the layout gives them.
std::vector<std::pair<std::string_view, UiObject**>> MainMenuController::AccountObjectFields() {
    // Each pair holds the address of a member, not its value, because the pointers are still null
    // when the constructor asks for this list. FindObjects later sets them through the same
    // addresses.
    std::vector<std::pair<std::string_view, UiObject**>> fields{
        {"profileUsernameText", &profileUsernameText},
        {"emailText", &emailText},
        {"emailPasswordText", &emailPasswordText},
        {"loginBtnText", &loginBtnText},
        {"loginText", &loginText},
        {"dailyLoginText", &dailyLoginText},
        {"themesLoginText", &themesLoginText},
        {"loginType", &loginType},
        {"loginErrorInfo", &loginErrorInfo},
        {"loginTextObj", &loginTextObj},
        {"fbBtnObj", &fbBtnObj},
        {"appleBtnObj", &appleBtnObj},
        {"appleObj", &appleObj},
        {"signupBtnObj", &signupBtnObj},
        {"loginBtnObj", &loginBtnObj},
        {"verifyBtnObj", &verifyBtnObj},
        {"emailTextImage", &emailTextImage},
        {"emailTextPasswordImage", &emailTextPasswordImage},
        {"highScoreTitleText", &highScoreTitleText},
        {"offlineTable", &offlineTable},
        {"onlineTable", &onlineTable},
        {"trophyTable", &trophyTable},
        {"offlineBtnBtn", &offlineBtnBtn},
        {"onlineBtnBtn", &onlineBtnBtn},
        {"trophyBtnBtn", &trophyBtnBtn},
        {"onlineNoteText", &onlineNoteText},
        {"trophyNoteText", &trophyNoteText},
    };
    // More names than kOnlineLines would not compile, and fewer would leave empty names at the
    // end, so both name lists must change together with that constant.
    static constexpr std::array<std::string_view, kOnlineLines> kScoreNames{
        "highScore1", "highScore2", "highScore3", "highScore4", "highScore5", "highScore6", "highScore7", "highScore8"};
    static constexpr std::array<std::string_view, kOnlineLines> kTrophyNames{"trophy1", "trophy2", "trophy3", "trophy4",
                                                                             "trophy5", "trophy6", "trophy7", "trophy8"};
    // The names count from 1 and the arrays from 0: index 0 pairs "highScore1" with
    // highScoreLines[0] and "trophy1" with trophyLines[0].
    for (std::size_t i = 0; i < kOnlineLines; ++i) {
        fields.emplace_back(kScoreNames[i], &highScoreLines[i]);
        fields.emplace_back(kTrophyNames[i], &trophyLines[i]);
    }
    return fields;
}

// Neither the identity token (`Token`, and `emailUser` after a Sign in with
// Apple) nor any field's text is in the table: it is printed on request.
void MainMenuController::RegisterAccount() {
    fields().Add("typeLogin", &typeLogin);
    fields().Add("Error", &Error);
    AddOperations<MainMenuController>({
        {"FBLoginTest", &MainMenuController::FBLoginTest},
        {"LoginToApple", &MainMenuController::LoginToApple},
        {"emailLogin", &MainMenuController::emailLogin},
        {"emailSignUp", &MainMenuController::emailSignUp},
        {"verifyTest", &MainMenuController::verifyTest},
        {"ClearEmail", &MainMenuController::ClearEmail},
        {"saveUsername", &MainMenuController::saveUsername},
        {"FBLogout", &MainMenuController::FBLogout},
        {"Logout", &MainMenuController::Logout},
        {"UpdateJewels", &MainMenuController::UpdateJewels},
        {"UpdateTrophies", &MainMenuController::UpdateTrophies},
        {"OnlineClicked", &MainMenuController::OnlineClicked},
        {"TrophyBtnClicked", &MainMenuController::TrophyBtnClicked},
        {"OfflineClicked", &MainMenuController::OfflineClicked},
    });
}

// The result is a view into the field's own text, so it holds only until that text changes. Copy
// it before a SetFieldText or WipeField on the same field. An object without an input gives an
// empty view.
std::string_view MainMenuController::FieldText(const UiObject* field) {
    return field->input ? std::string_view(field->input->text) : std::string_view{};
}

// The new string is built before the old one is replaced, so `text` may be a view that FieldText
// returned for this same field.
void MainMenuController::SetFieldText(UiObject* field, std::string_view text) {
    if (field->input) {
        field->input->text = std::string(text);
    }
}

// Passes the field's own string to WipeSecret; wiping a copy would leave the typed text in the
// field.
void MainMenuController::WipeField(UiObject* field) {
    if (field->input) {
        WipeSecret(field->input->text);
    }
}

}  // namespace spellspin::menu
