#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace spellspin::contracts {

// Query keys of the game server's requests, apart from the settings-store
// keys of the same spelling so both can be named in one file.
namespace query {
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kUserId = "user_id";
inline constexpr std::string_view kJewels = "jewels";
inline constexpr std::string_view kTrophies = "trophies";
inline constexpr std::string_view kHighScore = "high_score";
inline constexpr std::string_view kDate = "date";
inline constexpr std::string_view kUsername = "username";
inline constexpr std::string_view kEmail = "email";
inline constexpr std::string_view kPassword = "password";
}  // namespace query

// One request of the game server: its path and its query keys in the order
// they are sent. The game and spellspin-server both read these, so the two
// cannot drift apart.
template <std::size_t N>
struct Endpoint {
    std::string_view path;
    std::array<std::string_view, N> keys;
};

inline constexpr Endpoint<1> kGetJewels{"/user_get_jewels.php", {query::kId}};
inline constexpr Endpoint<1> kGetTrophies{"/user_get_trophies.php", {query::kId}};
inline constexpr Endpoint<1> kGetThemes{"/user_get_themes.php", {query::kId}};
inline constexpr Endpoint<1> kGetScore{"/user_get_score.php", {query::kId}};

// The game-over screen and the theme shop name the account "user_id"; the
// menu's own updates of the same totals name it "id".
inline constexpr Endpoint<2> kUpdateJewels{"/user_update_jewels.php", {query::kUserId, query::kJewels}};
inline constexpr Endpoint<2> kMenuUpdateJewels{"/user_update_jewels.php", {query::kId, query::kJewels}};
inline constexpr Endpoint<2> kUpdateTrophies{"/user_update_trophies.php", {query::kUserId, query::kTrophies}};
inline constexpr Endpoint<2> kMenuUpdateTrophies{"/user_update_trophies.php", {query::kId, query::kTrophies}};
inline constexpr Endpoint<2> kUpdateScore{"/user_update_score.php", {query::kUserId, query::kHighScore}};

// Themes 1 to 5 are bought; entry n - 1 records that theme n was.
inline constexpr int kBoughtThemes = 5;
inline constexpr std::array<Endpoint<1>, kBoughtThemes> kUpdateTheme{{
    {"/user_update_theme_1.php", {query::kUserId}},
    {"/user_update_theme_2.php", {query::kUserId}},
    {"/user_update_theme_3.php", {query::kUserId}},
    {"/user_update_theme_4.php", {query::kUserId}},
    {"/user_update_theme_5.php", {query::kUserId}},
}};

inline constexpr Endpoint<0> kScoreBoard{"/get_scores.php", {}};
inline constexpr Endpoint<0> kTrophyBoard{"/get_trophies.php", {}};
inline constexpr Endpoint<1> kDailyGame{"/daily_get_game.php", {query::kDate}};

inline constexpr Endpoint<1> kCheckUsername{"/check_username.php", {query::kId}};
inline constexpr Endpoint<2> kFacebookRegister{"/fb_register_user.php", {query::kId, query::kUsername}};
inline constexpr Endpoint<1> kAppleGetUser{"/apple_get_user.php", {query::kId}};
inline constexpr Endpoint<2> kAppleRegister{"/apple_register_user.php", {query::kId, query::kUsername}};

inline constexpr Endpoint<1> kEmailGetUser{"/email_get_user.php", {query::kEmail}};
inline constexpr Endpoint<2> kEmailLogin{"/email_login_user.php", {query::kEmail, query::kPassword}};
inline constexpr Endpoint<2> kEmailRegister{"/email_register_user.php", {query::kEmail, query::kPassword}};
inline constexpr Endpoint<1> kEmailSend{"/email_send_user.php", {query::kEmail}};
inline constexpr Endpoint<1> kEmailVerified{"/check_email_verified.php", {query::kEmail}};

}  // namespace spellspin::contracts
