#pragma once

#include <string_view>

#include "contracts/server_replies.h"

// How the sign-in flows read the game server's replies: every test is a
// substring test, and every reply contains the empty text, so an empty
// address or token counts as found.
namespace spellspin::menu::signin {

// "/email_get_user.php": the account of `address` exists.
inline bool AddressFound(std::string_view reply, std::string_view address) {
    return contracts::ReplyContains(reply, address);
}
// "/email_login_user.php", "/email_register_user.php", "/fb_register_user.php".
inline bool Succeeded(std::string_view reply) { return contracts::ReplyContains(reply, contracts::kSuccessWord); }
// "/check_email_verified.php".
inline bool AddressVerified(std::string_view reply) {
    return contracts::ReplyContains(reply, contracts::kVerifiedWord);
}
// "/check_username.php": someone else holds the name.
inline bool UsernameTaken(std::string_view reply) { return contracts::ReplyContains(reply, contracts::kExistsWord); }
// "/apple_get_user.php": the account of that identity token exists.
inline bool AppleAccountExists(std::string_view reply, std::string_view token) {
    return contracts::ReplyContains(reply, token);
}

// What a sign-up does once "/email_get_user.php" has answered.
enum class SignUpStep { UserExists, EnterPassword, Register };

inline SignUpStep SignUpStepFor(std::string_view reply, std::string_view address, std::string_view password) {
    if (AddressFound(reply, address)) {
        return SignUpStep::UserExists;
    }
    return password.empty() ? SignUpStep::EnterPassword : SignUpStep::Register;
}

}  // namespace spellspin::menu::signin
