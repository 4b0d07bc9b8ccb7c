#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/signin/local_apple_sign_in.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {
namespace {

struct Owner final : OperationTarget {
    bool RunOperation(std::string_view) override { return false; }
    std::string DescribeTarget() const override { return "menu"; }
};

struct AppleCase {
    const char* name;
    // Empty means that nothing is scripted, which leaves the answer to the constructor's identity.
    std::optional<AppleOutcome> scripted;
    std::string expected;  // "token:…", "no credential" or "error:…"
};

TEST(LocalAppleSignIn, EachOutcomeReachesTheMatchingCallbackAtTheNextUpdate) {
    using Kind = AppleOutcome::Kind;
    const AppleCase cases[] = {
        {"success", AppleOutcome{Kind::Success, "tök-1", "a@b.org", {}}, "token:tök-1 a@b.org"},
        {"no credential", AppleOutcome{Kind::NoCredential, {}, {}, {}}, "no credential"},
        {"error", AppleOutcome{Kind::Error, {}, {}, "device not signed in"}, "error:device not signed in"},
        {"cancel", AppleOutcome{Kind::Cancel, {}, {}, {}}, "error:the player cancelled the sign-in"},
        {"built identity", std::nullopt, "token:built-token "},
    };
    for (const auto& c : cases) {
        // A new object for each row, so no scripted outcome carries over to the next.
        LocalAppleSignIn apple(StandInIdentities{"id", "Name", "built-token"});
        Owner owner;
        if (c.scripted) {
            apple.Script(*c.scripted);
        }
        std::string seen;
        apple.LogIn(
            owner, AppleLoginScopes{},
            [&](const std::optional<AppleCredential>& credential) {
                // The token is rebuilt from its range of elements, then a space and the email
                // follow. With no email the space remains, hence the expected "token:built-token "
                // for the built identity.
                seen = credential ? "token:" + std::string(credential->identityToken.begin(),
                                                           credential->identityToken.end()) +
                                        " " + credential->email
                                  : "no credential";
            },
            [&](const std::string& error) { seen = "error:" + error; });
        // LogIn must not call back before it returns; both callbacks would have changed the empty
        // string.
        EXPECT_EQ(seen, "") << c.name;
        apple.Update();
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_TRUE(apple.askedScopes().fullName && apple.askedScopes().email);
    }
}

TEST(LocalAppleSignIn, AResultForAnOwnerThatHasEndedNeverRuns) {
    LocalAppleSignIn apple(StandInIdentities{"id", "Name", "token"});
    Owner closed;
    apple.LogIn(
        closed, AppleLoginScopes{}, [](const std::optional<AppleCredential>&) { FAIL() << "success ran"; },
        [](const std::string&) { FAIL() << "failure ran"; });
    // Cancelling falls between the request and its delivery. The test has no closing check: it
    // fails only if Update runs one of the callbacks.
    apple.CancelOwner(closed);
    apple.Update();
}

}  // namespace
}  // namespace spellspin::platform
