/*
 * Checks the daily string served for a date, and the rules for names and account keys. The daily
 * tests only read, and compare replies across dates and clients. The name tests register accounts
 * by Facebook id or Apple token, then use the look-ups to see what a registration, or a refused
 * one, left behind.
 */
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using DailyTest = ServerTest;
using NamesTest = ServerTest;

// The length check matters: an empty string has no character that is not a digit, so it would pass
// the search alone.
bool AllDigits(const std::string& text) {
    return text.size() >= 3 && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_P(DailyTest, EveryoneGetsTheSameStringForADayAndEachDayItsOwn) {
    const std::string today = Body("/daily_get_game.php", {{"date", "2025-03-14"}});
    EXPECT_TRUE(AllDigits(today)) << today;
    // A second client asks for the same date, so the string cannot depend on who asks.
    EXPECT_EQ(HttpClient(server_->url()).Get("/daily_get_game.php?date=2025-03-14").body, today);
    std::string previous = today;
    for (const char* day : {"2025-03-15", "2025-03-16", "2025-03-17", "2025-03-18"}) {
        const std::string next = Body("/daily_get_game.php", {{"date", day}});
        EXPECT_TRUE(AllDigits(next)) << next;
        EXPECT_NE(next, previous) << day;
        previous = next;
    }
}

TEST_P(DailyTest, DatesThatAreNotRealDaysAreRefused) {
    // 2025 is no leap year, so its 29 February is refused, while 2024-02-29 below is a real day.
    // The others have a thirteenth month, lack the padding or the hyphens, carry a time, or are no
    // date at all.
    for (const char* bad : {"2025-02-29", "2025-13-01", "2025-1-5", "20250105", "2025-01-05T00:00", "today", ""}) {
        const HttpResult result = Get("/daily_get_game.php", {{"date", bad}});
        EXPECT_EQ(result.status, 400) << bad;
        EXPECT_FALSE(PassesSomeTest(result.body)) << result.body;
        EXPECT_FALSE(AllDigits(result.body));
    }
    EXPECT_EQ(Get("/daily_get_game.php").status, 400);
    EXPECT_TRUE(AllDigits(Body("/daily_get_game.php", {{"date", "2024-02-29"}})));
}

TEST_P(NamesTest, ATakenNameExists) {
    EXPECT_FALSE(PassesSomeTest(Body("/check_username.php", {{"id", "Ann"}})));
    AddPlayer("fb-1", "Ann");
    EXPECT_EQ(Body("/check_username.php", {{"id", "Ann"}}), "exists");
    // Names are compared with their case: "ann" is still free once "Ann" is taken.
    EXPECT_FALSE(PassesSomeTest(Body("/check_username.php", {{"id", "ann"}})));
}

TEST_P(NamesTest, AnAppleTokenIsFoundOnceRegisteredAndNeverRebound) {
    const std::string token = "eyJ.apple-token.sig";
    EXPECT_FALSE(PassesSomeTest(Body("/apple_get_user.php", {{"id", token}}), {token}));
    EXPECT_EQ(Body("/apple_register_user.php", {{"id", token}, {"username", "pick username"}}), "success");
    EXPECT_NE(Body("/apple_get_user.php", {{"id", token}}).find(token), std::string::npos);

    const std::string again = Body("/apple_register_user.php", {{"id", token}, {"username", "other"}});
    EXPECT_FALSE(PassesSomeTest(again)) << again;
    // Both kinds of registration share one set of keys, so a token held by an Apple account cannot
    // be registered as a Facebook id. The name sent with the refused request must stay free.
    const std::string asFacebook = Body("/fb_register_user.php", {{"id", token}, {"username", "thief"}});
    EXPECT_FALSE(PassesSomeTest(asFacebook)) << asFacebook;
    EXPECT_EQ(Body("/check_username.php", {{"id", "thief"}}), "available");
}

// A real identity token runs past the other keys' 256 bytes; the account
// it names is reached by it on the totals paths too.
TEST_P(NamesTest, AppleTokensOfUpTo4KiBAreAccountKeys) {
    // 3 + 4093 is 4096 bytes, the longest token taken; the one more "a" further down makes 4097
    // and gets a 400.
    const std::string token = "eyJ" + std::string(4093, 'a');
    EXPECT_EQ(Body("/apple_register_user.php", {{"id", token}, {"username", "Ann"}}), "success");
    EXPECT_NE(Body("/apple_get_user.php", {{"id", token}}).find(token), std::string::npos);
    EXPECT_EQ(Body("/user_update_jewels.php", {{"user_id", token}, {"jewels", "7"}}), "saved");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", token}}), "7");
    EXPECT_EQ(Get("/apple_register_user.php", {{"id", token + "a"}, {"username", "Bob"}}).status, 400);
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", std::string(257, 'f')}, {"username", "Cy"}}).status, 400);
}

TEST_P(NamesTest, ALookUpRefusalNeverContainsTheValueSent) {
    // Short pieces that ordinary wording easily contains: "not found" would already hold "no", "o"
    // and "t".
    for (const std::string sent : {"no", "o", "t", "account"}) {
        const HttpResult result = Get("/apple_get_user.php", {{"id", sent}});
        EXPECT_EQ(result.status, 404);
        EXPECT_FALSE(PassesSomeTest(result.body, {sent})) << sent << ": " << result.body;
    }
}

TEST_P(NamesTest, RegistrationsNeedAKey) {
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", ""}, {"username", "Ann"}}).status, 400);
    EXPECT_EQ(Get("/apple_register_user.php", {{"id", ""}, {"username", "Ann"}}).status, 400);
    EXPECT_EQ(Get("/fb_register_user.php", {{"username", "Ann"}}).status, 400);
    // None of the three refused registrations may have claimed the name.
    EXPECT_EQ(Body("/check_username.php", {{"id", "Ann"}}), "available");
}

SPELLSPIN_ON_EVERY_BACKEND(DailyTest);
SPELLSPIN_ON_EVERY_BACKEND(NamesTest);

}  // namespace
}  // namespace spellspin::server::testing
