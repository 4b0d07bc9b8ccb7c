/*
 * Guards the reply texts against being misread by the game, which searches them for certain words,
 * digits and theme codes. One helper gathers those searches, and the refusals are run through it
 * to show that none matches. The other tests check the reverse, that successes hold what is looked
 * for, and that a refusal is blanked when it happens to contain the text the client sent.
 */
#include "server/protocol/replies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace spellspin::server {
namespace {

// Whether any reader of the game would take the text for a success.
bool PassesSomeTest(const std::string& text) {
    for (const char* word : {"success", "exists", "verified", "≠"}) {
        if (text.find(word) != std::string::npos) {
            return true;
        }
    }
    for (char theme = '1'; theme <= '5'; ++theme) {
        // A theme's code is its digit followed by '1', so theme 2 is "21".
        if (text.find(std::string{theme, '1'}) != std::string::npos) {
            return true;
        }
    }
    // Counters are sent as bare digits, so even one digit in a refusal could be read as a total.
    return text.find_first_of("0123456789") != std::string::npos;
}

TEST(Replies, NoRefusalPassesAnyOfTheGamesTests) {
    // Holds the functions, not their replies, with a name for the failure message. A new reply
    // that must not look like a success has to be added here by hand. Saved and Renamed are held
    // to the same rule.
    const std::vector<std::pair<const char*, std::function<Reply()>>> refusals = {
        {"NoAccount", replies::NoAccount},
        {"BadRequest", replies::BadRequest},
        {"UnknownPath", replies::UnknownPath},
        {"WrongMethod", replies::WrongMethod},
        {"AlreadyRegistered", replies::AlreadyRegistered},
        {"AlreadyConfirmed", replies::AlreadyConfirmed},
        {"WrongSignIn", replies::WrongSignIn},
        {"SignInNotConfirmed", replies::SignInNotConfirmed},
        {"TooManyAttempts", replies::TooManyAttempts},
        {"Busy", replies::Busy},
        {"ServerError", replies::ServerError},
        {"MailNotSent", replies::MailNotSent},
        {"NotConfirmedYet", replies::NotConfirmedYet},
        {"NameFree", replies::NameFree},
        {"Saved", replies::Saved},
        {"Renamed", replies::Renamed},
    };
    for (const auto& [name, make] : refusals) {
        const Reply reply = make();
        EXPECT_FALSE(reply.body.empty()) << name;
        EXPECT_FALSE(PassesSomeTest(reply.body)) << name << ": " << reply.body;
    }
}

TEST(Replies, RefusalsCarryAnErrorStatus) {
    for (const Reply& reply : {replies::NoAccount(), replies::BadRequest(), replies::UnknownPath(),
                               replies::TooManyAttempts(), replies::Busy(), replies::WrongSignIn()}) {
        EXPECT_GE(reply.status, 400u) << reply.body;
    }
}

TEST(Replies, SuccessesCarryTheWordsTheGameLooksFor) {
    EXPECT_EQ(replies::Success().body, "success");
    EXPECT_EQ(replies::Exists().body, "exists");
    EXPECT_EQ(replies::Verified().body, "verified");
    // Here the word sits inside a longer text, so a search is enough for the game where the
    // replies above match in full.
    EXPECT_NE(replies::MailAlreadySent().body.find("success"), std::string::npos);
    EXPECT_EQ(replies::Number(2147483647).body, "2147483647");
    EXPECT_EQ(replies::Number(0).body, "0");
}

TEST(Replies, ThemeRepliesHoldExactlyTheOwnedCodes) {
    // Steps of 2 keep bit 0 clear and run through the 32 combinations of themes 1 to 5.
    for (unsigned bits = 0; bits < 64; bits += 2) {  // bit 0 is theme 0, which everyone has
        const std::string body = replies::OwnedThemes(bits).body;
        for (unsigned theme = 1; theme <= 5; ++theme) {
            const std::string code{static_cast<char>('0' + theme), '1'};
            // The shift binds tighter than '&': for bits 20 and theme 2 this is (20 >> 2) & 1 = 1,
            // owned.
            const bool owned = (bits >> theme & 1u) != 0;
            EXPECT_EQ(body.find(code) != std::string::npos, owned) << "bits " << bits << " reply " << body;
        }
    }
    // With nothing owned the body is a word without digits, so no code can match.
    EXPECT_EQ(replies::OwnedThemes(0).body, "none");
    EXPECT_EQ(replies::OwnedThemes(0b010100).body, "21 41");
}

TEST(Replies, ALookUpRefusalNeverContainsWhatWasSent) {
    EXPECT_EQ(replies::WithoutEcho(replies::NoAccount(), "nobody@example.com").body, "no account");
    // The body "no account" contains "no", and also the "t" below, so a client searching the reply
    // for its own text would find it. The body is emptied and the status stays.
    EXPECT_EQ(replies::WithoutEcho(replies::NoAccount(), "no").body, "");
    EXPECT_EQ(replies::WithoutEcho(replies::NoAccount(), "t").body, "");
    EXPECT_EQ(replies::WithoutEcho(replies::NoAccount(), "no").status, 404u);
}

}  // namespace
}  // namespace spellspin::server
