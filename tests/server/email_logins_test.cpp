/*
 * Follows an email sign-up through its life: pending with a password hash and a link token, then
 * confirmed into a player, or expired, replaced or removed. Times are plain numbers; AddPending
 * and ReplaceToken take the expiry first and the current time last. The tests move that time about
 * to separate what a link's age decides from what a later call decides.
 */
#include "server/store/email_logins.h"

#include <gtest/gtest.h>

#include "server/crypto/sodium.h"
#include "server/store/players.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

class EmailLoginsTest : public testing::StoreTest {
protected:
    EmailLogins logins() { return EmailLogins(db()); }

    // Two different digests stand for an earlier and a later link. The same digest is given when
    // storing and when confirming.
    const std::vector<unsigned char> token_ = TokenDigest("first");
    const std::vector<unsigned char> other_ = TokenDigest("second");
};

TEST_P(EmailLoginsTest, ALinkConfirmsOnceAndMakesAPlayer) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
    EXPECT_FALSE(logins().Find("ann@x.y", 20)->verified);
    // The address becomes a player's key only on confirmation, so a pending sign-up does not
    // occupy it.
    EXPECT_FALSE(Players(db()).KeyTaken("ann@x.y"));
    EXPECT_EQ(logins().Confirm(token_, 20), "ann@x.y");
    EXPECT_TRUE(logins().Find("ann@x.y", 20)->verified);
    EXPECT_TRUE(Players(db()).Has("ann@x.y", PlayerKind::Email));
    // Time 21 is long before the expiry of 1000, so it is the first use that ended the link.
    EXPECT_FALSE(logins().Confirm(token_, 21));
}

TEST_P(EmailLoginsTest, AnExpiredLinkConfirmsNothingAndFreesTheAddress) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
    // The expiry is exclusive: at exactly 1000 the link is already dead, and the address is free
    // for a new sign-up at that same moment.
    EXPECT_FALSE(logins().Confirm(token_, 1000));
    EXPECT_FALSE(logins().Find("ann@x.y", 1000));
    EXPECT_TRUE(logins().AddPending("ann@x.y", "hash2", other_, 3000, 1000));
    EXPECT_EQ(logins().Find("ann@x.y", 1001)->passwordHash, "hash2");
}

TEST_P(EmailLoginsTest, ASignUpReplacesOneStillWaitingAndEndsItsLink) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "stranger", token_, 1000, 10));
    EXPECT_TRUE(logins().AddPending("ann@x.y", "owner", other_, 2000, 500));
    EXPECT_EQ(logins().Find("ann@x.y", 600)->passwordHash, "owner");
    // The first link would have run until 1000, so its failure at 600 comes from the replacement.
    // Otherwise it could confirm the address with the stranger's password.
    EXPECT_FALSE(logins().Confirm(token_, 600));
    EXPECT_EQ(logins().Confirm(other_, 600), "ann@x.y");
    EXPECT_EQ(logins().Find("ann@x.y", 700)->passwordHash, "owner");
}

TEST_P(EmailLoginsTest, AConfirmedAddressIsNeverTakenOver) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
    ASSERT_TRUE(logins().Confirm(token_, 20));
    // At 5000 the original expiry has long passed, but a confirmed login no longer lapses, so the
    // new sign-up must be turned away.
    EXPECT_FALSE(logins().AddPending("ann@x.y", "evil", other_, 999999, 5000));
    EXPECT_EQ(logins().Find("ann@x.y", 999999)->passwordHash, "hash");
}

TEST_P(EmailLoginsTest, AnAddressBoundToAnotherAccountCannotSignUp) {
    // Player keys are shared by all kinds of account, so a Facebook player holding this text
    // blocks the address.
    ASSERT_TRUE(Players(db()).Add("ann@x.y", PlayerKind::Facebook, "", 1));
    EXPECT_FALSE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
}

TEST_P(EmailLoginsTest, ANewLinkEndsTheOldOne) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
    EXPECT_TRUE(logins().ReplaceToken("ann@x.y", other_, 2000, 600));
    // Replacing the token also records the time of the new mail, here the last argument, 600.
    EXPECT_EQ(logins().Find("ann@x.y", 700)->mailSentAt, 600);
    EXPECT_FALSE(logins().Confirm(token_, 700));
    EXPECT_EQ(logins().Confirm(other_, 700), "ann@x.y");
    // The address was confirmed just above, and a confirmed login has no link left to replace.
    EXPECT_FALSE(logins().ReplaceToken("ann@x.y", token_, 3000, 800));
}

TEST_P(EmailLoginsTest, ASignUpWhoseMailFailedIsTakenBack) {
    ASSERT_TRUE(logins().AddPending("ann@x.y", "hash", token_, 1000, 10));
    logins().RemovePending("ann@x.y");
    EXPECT_FALSE(logins().Find("ann@x.y", 20));
    // The link has not expired at 20, so it fails because the removal took the token along with
    // the login.
    EXPECT_FALSE(logins().Confirm(token_, 20));
}

SPELLSPIN_ON_EVERY_BACKEND(EmailLoginsTest);

}  // namespace
}  // namespace spellspin::server
