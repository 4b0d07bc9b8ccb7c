/*
 * Checks how a request address is put together from a server, an endpoint's path and its keys,
 * with each value percent-encoded. It also checks which characters the encoder leaves alone and
 * that the endpoint table holds the expected number of distinct paths.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contracts/request_url.h"

namespace spellspin::contracts {
namespace {

TEST(RequestUrl, EveryValueIsOneEncodedValueInTheKeysOrder) {
    // The "&" and "=" inside the first value are escaped, so they cannot start another parameter.
    // The accented letter is two UTF-8 bytes and becomes two escapes.
    EXPECT_EQ(RequestUrl("https://game.example", kEmailLogin, {"a&b=c@x.org", "p #+ é~_.-"}),
              "https://game.example/email_login_user.php?email=a%26b%3Dc%40x.org&password=p%20%23%2B%20%C3%A9~_.-");
}

TEST(RequestUrl, AnEmptyValueIsStillSentAndAPathWithoutKeysHasNoQuery) {
    EXPECT_EQ(RequestTarget(kGetJewels, {""}), "/user_get_jewels.php?id=");
    EXPECT_EQ(RequestTarget(kScoreBoard), "/get_scores.php");
    EXPECT_EQ(RequestTarget(kUpdateTheme[2], {"7"}), "/user_update_theme_3.php?user_id=7");
}

TEST(RequestUrl, ValuesAreNotTrimmedNorChangedInCase) {
    EXPECT_EQ(RequestTarget(kCheckUsername, {" Ann "}), "/check_username.php?id=%20Ann%20");
}

TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
    std::string all;
    for (int c = 1; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    const std::string encoded = PercentEncode(all);
    std::string kept;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            // Skips the two hex digits, which would otherwise be counted as kept characters.
            i += 2;
        } else {
            kept += encoded[i];
        }
    }
    EXPECT_EQ(kept, "-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~");
    // Each escaped byte takes three characters: 66 of the 255 are kept, so the length is 66 + 3 *
    // 189 = 633.
    EXPECT_EQ(encoded.size(), kept.size() + 3 * (255 - kept.size()));
}

TEST(Endpoints, TheGameServerHasTwentyFourPaths) {
    const std::set<std::string_view> paths = {
        kGetJewels.path,        kGetTrophies.path,     kGetThemes.path,      kGetScore.path,
        kUpdateJewels.path,     kMenuUpdateJewels.path, kUpdateTrophies.path, kMenuUpdateTrophies.path,
        kUpdateScore.path,      kUpdateTheme[0].path,  kUpdateTheme[1].path, kUpdateTheme[2].path,
        kUpdateTheme[3].path,   kUpdateTheme[4].path,  kScoreBoard.path,     kTrophyBoard.path,
        kDailyGame.path,        kCheckUsername.path,   kFacebookRegister.path, kAppleGetUser.path,
        kAppleRegister.path,    kEmailGetUser.path,    kEmailLogin.path,     kEmailRegister.path,
        kEmailSend.path,        kEmailVerified.path};
    // The set receives 26 constants but drops equal paths. The jewels pair is one such case: same
    // path, different first key.
    EXPECT_EQ(paths.size(), 24u);
    EXPECT_EQ(kUpdateJewels.path, kMenuUpdateJewels.path);
    EXPECT_NE(kUpdateJewels.keys[0], kMenuUpdateJewels.keys[0]);
}

}  // namespace
}  // namespace spellspin::contracts
