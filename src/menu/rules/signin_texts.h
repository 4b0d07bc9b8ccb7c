#pragma once

#include <string>
#include <string_view>

// The texts the sign-in flows show, as the game words them.
namespace spellspin::menu::signin {

inline constexpr std::string_view kPickUsername = "pick username";
inline constexpr std::string_view kLoginButton = "login";
inline constexpr std::string_view kAppleLoginType = "apple";
// "username" after a Sign in with Apple, until the player picks a name.
inline constexpr std::string_view kAppleUsername = "apple";

inline constexpr std::string_view kEmailNotFound = "email not found";
inline constexpr std::string_view kPasswordIncorrect = "password incorrect";
inline constexpr std::string_view kUserExists = "user already exists";
inline constexpr std::string_view kEnterPassword = "enter password";
inline constexpr std::string_view kPleaseVerify = "please verify email";

inline constexpr std::string_view kAppleFailTitle = "apple fail";
inline constexpr std::string_view kAppleTokenFailed = "Retrieving Apple Id Token failed.";
inline constexpr std::string_view kUsernameSavedTitle = "Username saved";
inline constexpr std::string_view kUsernameSavedMessage = "username saved.";
inline constexpr std::string_view kLogoutTitle = "Logout Success";
inline constexpr std::string_view kLogoutMessage = "You have successfully logged out.";
inline constexpr std::string_view kOkay = "Okay";

inline constexpr std::string_view kFacebookInitFailed = "Failed to Initialize the Facebook SDK";

// The signed-in line of the home and daily pages (and the sign-in button).
inline std::string LoggedInLine(std::string_view name) { return "Logged in as:\n" + std::string(name); }
// The themes page's line: the name, then "(logout)" with no space.
inline std::string ThemesLoginLine(std::string_view name) { return std::string(name) + "(logout)"; }
// The profile page's line after a Facebook sign-in.
inline std::string FacebookLoginType(std::string_view firstName) { return "FB: " + std::string(firstName); }
// The "apple fail" dialog's message; two spaces follow the colon.
inline std::string AppleFailMessage(std::string_view error) {
    return "You failed to log in. IDToken:  " + std::string(error);
}

}  // namespace spellspin::menu::signin
