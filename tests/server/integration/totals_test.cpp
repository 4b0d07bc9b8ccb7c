/*
 * Checks over HTTP how the server stores and returns an account's jewels, trophies, best score and
 * themes. Most tests register a player, send updates and read the value back through the matching
 * get request, so a refused update must show both in its status and in an unchanged total. The
 * suite runs once for each back end, with a fresh database for every test.
 */
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using TotalsTest = ServerTest;

TEST_P(TotalsTest, JewelsAndTrophiesFollowTheAccountInBothQueryForms) {
    AddPlayer("fb-100", "Ann");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-100"}}), "0");
    EXPECT_EQ(Get("/user_update_jewels.php", {{"user_id", "fb-100"}, {"jewels", "250"}}).status, 200);
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-100"}}), "250");
    // The account may be named by `id` as well as `user_id`. Going from 250 down to 40 shows that
    // jewels are replaced: adding would give 290, keeping the highest 250.
    Get("/user_update_jewels.php", {{"id", "fb-100"}, {"jewels", "40"}});
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-100"}}), "40");

    EXPECT_EQ(Body("/user_get_trophies.php", {{"id", "fb-100"}}), "0");
    Get("/user_update_trophies.php", {{"user_id", "fb-100"}, {"trophies", "3"}});
    EXPECT_EQ(Body("/user_get_trophies.php", {{"id", "fb-100"}}), "3");
    // The largest signed 32-bit value is still accepted; the range test below sends one more and
    // is refused.
    Get("/user_update_trophies.php", {{"id", "fb-100"}, {"trophies", "2147483647"}});
    EXPECT_EQ(Body("/user_get_trophies.php", {{"id", "fb-100"}}), "2147483647");
}

TEST_P(TotalsTest, TheBestScoreOnlyRises) {
    AddPlayer("fb-1");
    EXPECT_EQ(Body("/user_get_score.php", {{"id", "fb-1"}}), "0");
    Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", "150"}});
    // The lower score arrives second, so storing the latest value would leave 120.
    Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", "120"}});
    EXPECT_EQ(Body("/user_get_score.php", {{"id", "fb-1"}}), "150");
}

TEST_P(TotalsTest, KeysNobodyRegisteredStoreNothing) {
    for (const std::string key : {"", "stranger"}) {
        for (const auto& [path, value] : std::vector<std::pair<std::string, std::string>>{
                 {"/user_update_jewels.php", "jewels"},
                 {"/user_update_trophies.php", "trophies"},
                 {"/user_update_score.php", "high_score"}}) {
            const HttpResult result = Get(path, {{"user_id", key}, {value, "77"}});
            EXPECT_EQ(result.status, 404) << path;
            EXPECT_FALSE(PassesSomeTest(result.body)) << result.body;
        }
        Get("/user_update_theme_3.php", {{"user_id", key}});
        for (const char* path : {"/user_get_jewels.php", "/user_get_trophies.php", "/user_get_score.php",
                                 "/user_get_themes.php"}) {
            EXPECT_FALSE(PassesSomeTest(Body(path, {{"id", key}}))) << path << " for '" << key << "'";
        }
    }
    // Registering the same key afterwards exposes anything the refused updates had left behind: a
    // stored 77 would turn up here in place of 0.
    AddPlayer("stranger");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "stranger"}}), "0");
    EXPECT_EQ(Body("/user_get_score.php", {{"id", "stranger"}}), "0");
    EXPECT_EQ(Body("/user_get_themes.php", {{"id", "stranger"}}), "none");
}

TEST_P(TotalsTest, TotalsOutOfRangeAreRefusedAndTheOldValueStays) {
    AddPlayer("fb-1");
    Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "12"}});
    // A lenient parser would take several of these: 1 from "1e3", 12 from "12abc", 5 from " 5" and
    // "+5". As 12 is also the stored total, only the status tells that "12abc" was refused.
    for (const char* bad : {"-1", "2147483648", "1e3", "12abc", "", " 5", "+5"}) {
        const HttpResult result = Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", bad}});
        EXPECT_EQ(result.status, 400) << bad;
        EXPECT_FALSE(PassesSomeTest(result.body)) << result.body;
    }
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "12");
}

TEST_P(TotalsTest, AnAccountNamedBothWaysIsRefused) {
    AddPlayer("fb-1");
    AddPlayer("fb-2");
    // Two different accounts in one request are ambiguous, so neither may get the 9; both are read
    // to make sure.
    EXPECT_EQ(Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"id", "fb-2"}, {"jewels", "9"}}).status, 400);
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "0");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-2"}}), "0");
}

TEST_P(TotalsTest, ThemeRepliesHoldTheOwnedCodesOnly) {
    AddPlayer("fb-1");
    EXPECT_EQ(Get("/user_update_theme_2.php", {{"user_id", "fb-1"}}).status, 200);
    Get("/user_update_theme_4.php", {{"user_id", "fb-1"}});
    const std::string themes = Body("/user_get_themes.php", {{"id", "fb-1"}});
    // Themes 2 and 4 were unlocked, and they appear as 21 and 41. The codes of the other three
    // must be absent, not merely marked as locked.
    for (const auto& [code, owned] :
         std::vector<std::pair<std::string, bool>>{{"11", false}, {"21", true}, {"31", false}, {"41", true},
                                                   {"51", false}}) {
        EXPECT_EQ(themes.find(code) != std::string::npos, owned) << code << " in " << themes;
    }
    // Numbers just outside 1 to 5 have no theme, and the reply is 404 even for a registered
    // player.
    EXPECT_EQ(Get("/user_update_theme_6.php", {{"user_id", "fb-1"}}).status, 404);
    EXPECT_EQ(Get("/user_update_theme_0.php", {{"user_id", "fb-1"}}).status, 404);
}

TEST_P(TotalsTest, APlusInAKeyIsAPlus) {
    AddPlayer("a+b");
    // The query is written out by hand so that a bare plus reaches the server. Form decoding would
    // turn it into a space and name the account "a b", leaving "a+b" without its 5.
    Get("/user_update_jewels.php?user_id=a+b&jewels=5");
    EXPECT_EQ(Body("/user_get_jewels.php?id=a%2Bb"), "5");
    EXPECT_EQ(Get("/user_get_jewels.php?id=a%20b").status, 404);
}

SPELLSPIN_ON_EVERY_BACKEND(TotalsTest);

}  // namespace
}  // namespace spellspin::server::testing
