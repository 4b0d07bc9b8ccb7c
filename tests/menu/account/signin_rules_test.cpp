/*
 * Checks the texts, the reply tests and the stored keys of signing in with Facebook, Apple or
 * email. Replies are judged by looking for a piece of text in the raw body, and the sign-up step
 * follows from such a search together with the password. The store tests make several calls on one
 * in-memory store, so they also show which keys an earlier sign-in leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "contracts/settings_keys.h"
#include "menu/rules/account_store.h"
#include "menu/rules/signin_replies.h"
#include "menu/rules/signin_texts.h"
#include "platform/store/memory_store.h"

namespace spellspin::menu::signin {
namespace {

namespace keys = contracts::keys;

TEST(SigninTextsTest, LinesAroundTheName) {
    EXPECT_EQ(LoggedInLine("Ann"), "Logged in as:\nAnn");
    EXPECT_EQ(LoggedInLine(""), "Logged in as:\n");  // a Facebook account without a first name
    EXPECT_EQ(ThemesLoginLine("Ann"), "Ann(logout)");
    EXPECT_EQ(FacebookLoginType("Ann"), "FB: Ann");
    // The two spaces after the colon belong to the expected text.
    EXPECT_EQ(AppleFailMessage(kAppleTokenFailed), "You failed to log in. IDToken:  Retrieving Apple Id Token failed.");
}

// One reply goes through four separate tests, so each row also shows which of them it must not set
// off.
struct ReplyCase {
    std::string reply;
    bool found;
    bool succeeded;
    bool verified;
    bool taken;
};

class SigninRepliesTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(SigninRepliesTest, EachTestLooksForItsOwnWord) {
    const ReplyCase& c = GetParam();
    EXPECT_EQ(AddressFound(c.reply, "a@b.org"), c.found) << c.reply;
    EXPECT_EQ(Succeeded(c.reply), c.succeeded) << c.reply;
    EXPECT_EQ(AddressVerified(c.reply), c.verified) << c.reply;
    EXPECT_EQ(UsernameTaken(c.reply), c.taken) << c.reply;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SigninRepliesTest,
    ::testing::Values(ReplyCase{"", false, false, false, false},
                      ReplyCase{"a@b.org", true, false, false, false},
                      ReplyCase{"user a@b.org found", true, false, false, false},
                      ReplyCase{"A@B.ORG", false, false, false, false},  // case-sensitive
                      ReplyCase{"success", false, true, false, false},
                      ReplyCase{"Success", false, false, false, false},
                      ReplyCase{"unverified", false, false, true, false},  // a substring test, as sent
                      ReplyCase{"name exists", false, false, false, true},
                      ReplyCase{"<html>502 Bad Gateway</html>", false, false, false, false}));

// An empty text is contained in every text, even an empty one, so these searches succeed whatever
// the reply holds.
TEST(SigninRepliesTest, AnEmptyAddressOrTokenCountsAsFound) {
    EXPECT_TRUE(AddressFound("", ""));
    EXPECT_TRUE(AddressFound("anything", ""));
    EXPECT_TRUE(AppleAccountExists("", ""));
    EXPECT_TRUE(AppleAccountExists("tok-1 registered", "tok-1"));
    EXPECT_FALSE(AppleAccountExists("tok-2", "tok-1"));
}

TEST(SigninRepliesTest, SignUpGoesOnOnlyForANewAddressWithAPassword) {
    EXPECT_EQ(SignUpStepFor("a@b.org", "a@b.org", "pw"), SignUpStep::UserExists);
    // The address is judged before the password: with both a known address and no password, the
    // answer is still UserExists and not EnterPassword.
    EXPECT_EQ(SignUpStepFor("a@b.org", "a@b.org", ""), SignUpStep::UserExists);
    EXPECT_EQ(SignUpStepFor("", "", "pw"), SignUpStep::UserExists);  // an empty address is found
    EXPECT_EQ(SignUpStepFor("", "a@b.org", ""), SignUpStep::EnterPassword);
    EXPECT_EQ(SignUpStepFor("no such user", "a@b.org", "pw"), SignUpStep::Register);
}

TEST(AccountStoreTest, EachSignInWritesItsKeys) {
    platform::MemoryStore store;
    StoreFacebookAccount(store, "1234");
    EXPECT_EQ(store.GetText(keys::kUserId), "1234");
    EXPECT_EQ(store.GetText(keys::kFbId), "1234");
    EXPECT_EQ(store.GetInt(keys::kLoggedIn), 1);
    // This sign-in is given no name, so the key must be absent. Has tells that from a key holding
    // an empty text.
    EXPECT_FALSE(store.Has(keys::kUsername));

    StoreAppleAccount(store, "eyJ.token");
    EXPECT_EQ(store.GetText(keys::kUserId), "eyJ.token");
    EXPECT_EQ(store.GetText(keys::kUsername), "apple");
    EXPECT_EQ(store.GetText(keys::kFbId), "1234");  // the last Facebook id stays

    // The address serves as both user id and username, so it also replaces the "apple" written
    // above.
    StoreEmailAccount(store, "a@b.org");
    EXPECT_EQ(store.GetText(keys::kUserId), "a@b.org");
    EXPECT_EQ(store.GetText(keys::kUsername), "a@b.org");

    // Set back to 0 so that the 1 read below must come from StoreUsername and not from an earlier
    // sign-in.
    store.SetInt(keys::kLoggedIn, 0);
    StoreUsername(store, "Ann");
    EXPECT_EQ(store.GetText(keys::kUsername), "Ann");
    EXPECT_EQ(store.GetInt(keys::kLoggedIn), 1);
    EXPECT_EQ(store.GetText(keys::kUserId), "a@b.org");
}

TEST(AccountStoreTest, SigningOutLeavesEmptyTextsAndNoBoughtTheme) {
    platform::MemoryStore store;
    StoreEmailAccount(store, "a@b.org");
    // Every theme starts as owned, and the totals below start above zero, so the values read at
    // the end must have been written by signing out.
    for (int theme = 1; theme <= 5; ++theme) {
        store.SetText(keys::ThemeOwned(theme), "true");
    }
    store.SetText(keys::kJewels, "120");
    store.SetText(keys::kTrophies, "7");
    StoreSignedOut(store);
    EXPECT_EQ(store.GetInt(keys::kLoggedIn), 0);
    // The key must still exist with an empty text, which reading the text alone might not tell
    // from a removed key.
    EXPECT_TRUE(store.Has(keys::kUserId));
    EXPECT_EQ(store.GetText(keys::kUserId), "");
    EXPECT_TRUE(store.Has(keys::kUsername));
    EXPECT_EQ(store.GetText(keys::kUsername), "");
    for (int theme = 1; theme <= 5; ++theme) {
        EXPECT_EQ(store.GetText(keys::ThemeOwned(theme)), "false") << theme;
    }
    // The totals go back to a readable "0", not to an empty text like the id and the name.
    EXPECT_EQ(store.GetText(keys::kJewels), "0");
    EXPECT_EQ(store.GetText(keys::kTrophies), "0");
}

}  // namespace
}  // namespace spellspin::menu::signin
