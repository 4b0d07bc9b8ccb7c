/*
 * Takes email accounts through sign-up, the mailed link, confirmation and sign-in, then tries the
 * limits and refusals around that path. A sign-up only waits until its link is opened: LastLink
 * fetches the link from the newest mail and Target turns it into something the client can request.
 * After that the address works as an account key on the totals paths. Many tests also count the
 * mails, since a refused request must not send one.
 */
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using EmailTest = ServerTest;

// Capitals, a dot and a plus in the address, and &, =, + and a space in the password, all have to
// arrive unchanged; several of them have a meaning of their own in a query string.
constexpr const char* kAddress = "Ann.B+games@example.com";
constexpr const char* kPassword = "c0rrect&horse=battery staple+";

TEST_P(EmailTest, SignUpConfirmAndSignIn) {
    EXPECT_FALSE(PassesSomeTest(Body("/email_get_user.php", {{"email", kAddress}}), {kAddress}));
    EXPECT_EQ(Body("/email_register_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_NE(Mails()[0].find(std::string("To: <") + kAddress + ">"), std::string::npos);

    // Before the link: no account yet, neither confirmed nor signed in.
    EXPECT_FALSE(PassesSomeTest(Body("/email_get_user.php", {{"email", kAddress}}), {kAddress}));
    EXPECT_FALSE(PassesSomeTest(Body("/check_email_verified.php", {{"email", kAddress}})));
    EXPECT_FALSE(PassesSomeTest(Body("/email_login_user.php", {{"email", kAddress}, {"password", kPassword}})));
    // The totals path does not know the address either, so a waiting sign-up cannot collect
    // jewels.
    EXPECT_EQ(Get("/user_update_jewels.php", {{"user_id", kAddress}, {"jewels", "5"}}).status, 404);

    // The game asks for the mail right after signing up; one mail is enough.
    EXPECT_NE(Body("/email_send_user.php", {{"email", kAddress}}).find("success"), std::string::npos);
    EXPECT_EQ(Mails().size(), 1u);

    const std::string link = LastLink();
    // Stops the test here if the link does not lead to this server, since everything below needs
    // it opened.
    ASSERT_TRUE(link.starts_with(server_->url() + "/")) << link;
    const HttpResult opened = client_->Get(Target(link));
    EXPECT_EQ(opened.status, 200);
    EXPECT_NE(opened.body.find("confirmed"), std::string::npos);
    EXPECT_EQ(Body("/check_email_verified.php", {{"email", kAddress}}), "verified");
    EXPECT_NE(Body("/email_get_user.php", {{"email", kAddress}}).find(kAddress), std::string::npos);

    // Confirming the address does not loosen the password check.
    EXPECT_FALSE(PassesSomeTest(Body("/email_login_user.php", {{"email", kAddress}, {"password", "wrong"}})));
    EXPECT_EQ(Body("/email_login_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");

    // The address is now the account key.
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", kAddress}}), "0");
    Get("/user_update_jewels.php", {{"user_id", kAddress}, {"jewels", "25"}});
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", kAddress}}), "25");

    // The link works once; the address cannot be signed up again.
    EXPECT_EQ(client_->Get(Target(link)).status, 404);
    EXPECT_FALSE(PassesSomeTest(Body("/email_register_user.php", {{"email", kAddress}, {"password", "x"}})));
    EXPECT_FALSE(PassesSomeTest(Body("/email_send_user.php", {{"email", kAddress}})));
    // Still the one mail from the first sign-up: neither refused request sent another.
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_P(EmailTest, AnAddressIsMatchedExactlyAsTyped) {
    ASSERT_EQ(Body("/email_register_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");
    // Differs from the registered address only in the case of the A and the B, and must not be
    // found.
    EXPECT_FALSE(PassesSomeTest(Body("/email_get_user.php", {{"email", "ann.b+games@example.com"}}),
                                {"ann.b+games@example.com"}));
}

TEST_P(EmailTest, PasswordsAreBoundedAndNeverEmpty) {
    // 256 characters is the longest password taken; one more "p" makes 257 and gets a 400.
    const std::string longest(256, 'p');
    EXPECT_EQ(Get("/email_register_user.php", {{"email", "a@x.y"}, {"password", longest + "p"}}).status, 400);
    EXPECT_EQ(Get("/email_register_user.php", {{"email", "a@x.y"}, {"password", ""}}).status, 400);
    EXPECT_EQ(Mails().size(), 0u);
    EXPECT_EQ(Body("/email_register_user.php", {{"email", "a@x.y"}, {"password", longest}}), "success");
    client_->Get(Target(LastLink()));
    EXPECT_EQ(Body("/email_login_user.php", {{"email", "a@x.y"}, {"password", longest}}), "success");
    // Sign-in keeps the same bound as sign-up: an overlong password gets a 400, not the 403 of a
    // wrong one.
    EXPECT_EQ(Get("/email_login_user.php", {{"email", "a@x.y"}, {"password", longest + "p"}}).status, 400);
}

TEST_P(EmailTest, FiveFailedSignInsLockTheAccountBeforeAnyHash) {
    ASSERT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "right"}}), "success");
    client_->Get(Target(LastLink()));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "wrong"}}).status, 403);
    }
    // The sixth try has the right password and is still refused, so the lock is not lifted by
    // knowing it.
    const HttpResult locked = Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "right"}});
    EXPECT_EQ(locked.status, 429);
    EXPECT_FALSE(PassesSomeTest(locked.body)) << locked.body;
}

TEST_P(EmailTest, TenFailuresFromOneAddressLockThatAddress) {
    ASSERT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "right"}}), "success");
    client_->Get(Target(LastLink()));
    // Each failure names a different account, so none comes near the five that lock an account.
    // Ann has no failures of her own, which leaves the shared client address as the reason for her
    // 429.
    for (int i = 0; i < 10; ++i) {
        const std::string stranger = "nobody" + std::to_string(i) + "@x.y";
        // An address nobody signed up gets the same 403 as a wrong password, so the status does
        // not tell the two apart.
        EXPECT_EQ(Get("/email_login_user.php", {{"email", stranger}, {"password", "guess"}}).status, 403);
    }
    EXPECT_EQ(Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "right"}}).status, 429);
}

TEST_P(EmailTest, SignUpsFromOneAddressAreLimited) {
    for (int i = 0; i < 10; ++i) {
        const std::string address = "player" + std::to_string(i) + "@x.y";
        EXPECT_EQ(Body("/email_register_user.php", {{"email", address}, {"password", "pw"}}), "success");
    }
    // The eleventh sign-up is refused although its address is new, and the mail count stays at
    // ten.
    const HttpResult refused = Get("/email_register_user.php", {{"email", "one-more@x.y"}, {"password", "pw"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Mails().size(), 10u);
}

TEST_P(EmailTest, AddressesThatCannotTakeMailAreRefused) {
    // In turn: no @, no domain, no name before the @, two addresses in one, angle brackets, and a
    // space.
    for (const char* bad : {"ann", "ann@", "@x.y", "ann@x.y,bob@x.y", "<ann@x.y>", "ann @x.y"}) {
        const HttpResult result = Get("/email_register_user.php", {{"email", bad}, {"password", "pw"}});
        EXPECT_EQ(result.status, 400) << bad;
        EXPECT_FALSE(PassesSomeTest(Body("/email_get_user.php", {{"email", bad}}), {bad})) << bad;
    }
    EXPECT_EQ(Get("/email_register_user.php", {{"email", "a%0D%0ABcc: x@y.z"}, {"password", "pw"}}).status, 400);
    EXPECT_EQ(Mails().size(), 0u);
}

TEST_P(EmailTest, ABrokenLinkConfirmsNothing) {
    ASSERT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}), "success");
    // A token of 64 characters, a short one and an empty one all get the same 404, and the real
    // sign-up stays unconfirmed.
    for (const std::string& token : {std::string(64, '0'), std::string("short"), std::string()}) {
        EXPECT_EQ(Get("/confirm_email", {{"token", token}}).status, 404);
    }
    EXPECT_FALSE(PassesSomeTest(Body("/check_email_verified.php", {{"email", "ann@x.y"}})));
}

// Whoever signs up an address first, its owner can still sign up: the new
// sign-up replaces the waiting one, mails a new link, and the first link
// confirms nothing.
TEST_P(EmailTest, ASignUpWaitingOnItsLinkNeverKeepsTheOwnerOut) {
    ASSERT_EQ(Body("/email_register_user.php", {{"email", kAddress}, {"password", "stranger's"}}), "success");
    // Kept now, because after the next sign-up LastLink returns the newer link.
    const std::string strangersLink = LastLink();
    EXPECT_EQ(Body("/email_register_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");
    ASSERT_EQ(Mails().size(), 2u);
    EXPECT_EQ(client_->Get(Target(strangersLink)).status, 404);
    EXPECT_EQ(client_->Get(Target(LastLink())).status, 200);
    // The waiting password went with the sign-up it came from; only the owner's opens the account.
    EXPECT_EQ(Get("/email_login_user.php", {{"email", kAddress}, {"password", "stranger's"}}).status, 403);
    EXPECT_EQ(Body("/email_login_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");
}

// An id that is an address would take that address from its owner for good.
TEST_P(EmailTest, FacebookIdsAndAppleTokensThatAreAddressesAreRefused) {
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", kAddress}, {"username", "x"}}).status, 400);
    EXPECT_EQ(Get("/apple_register_user.php", {{"id", kAddress}, {"username", "x"}}).status, 400);
    // The refused registrations left no account under the address, so the owner's sign-up below
    // still goes through.
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", kAddress}}).status, 404);
    ASSERT_EQ(Body("/email_register_user.php", {{"email", kAddress}, {"password", kPassword}}), "success");
    EXPECT_EQ(client_->Get(Target(LastLink())).status, 200);
}

// Both look-ups tell whether an address plays here, so they share a count per
// client address, as sign-ins do.
TEST_P(EmailTest, LookUpsOfAddressesAreCountedPerClientAddress) {
    // 50 rounds of two look-ups make 100 answered requests, and the next one on either path gets a
    // 429. Each round guesses a new address, so the count cannot belong to the address looked up.
    for (int i = 0; i < 50; ++i) {
        const std::string address = "guess" + std::to_string(i) + "@x.y";
        ASSERT_EQ(Get("/email_get_user.php", {{"email", address}}).status, 404) << i;
        ASSERT_EQ(Get("/check_email_verified.php", {{"email", address}}).status, 404) << i;
    }
    const HttpResult refused = Get("/email_get_user.php", {{"email", "one-more@x.y"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_FALSE(PassesSomeTest(refused.body, {"one-more@x.y"})) << refused.body;
    EXPECT_EQ(Get("/check_email_verified.php", {{"email", "one-more@x.y"}}).status, 429);
}

SPELLSPIN_ON_EVERY_BACKEND(EmailTest);

}  // namespace
}  // namespace spellspin::server::testing
