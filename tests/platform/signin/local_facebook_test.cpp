#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/signin/local_facebook.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {
namespace {

struct Owner final : OperationTarget {
    bool RunOperation(std::string_view) override { return false; }
    std::string DescribeTarget() const override { return "menu"; }
};

// These values differ from the scripted ones, so a test can tell which source answered.
const StandInIdentities kBuilt{"built-id", "Built", "built-token"};

// What the menu sees of one login and its two Graph requests.
struct Seen {
    std::vector<std::string> steps;
    // Stays empty when no request was answered, which differs from an answer whose ok() is false.
    std::optional<GraphResult> id;
    std::optional<GraphResult> name;
};

// Initialises, delivers, logs in, then sends the Graph requests from inside the login callback.
// The callbacks write to the local result by reference, so the frames must be delivered before it
// is returned.
Seen LogInAndAsk(LocalFacebook& fb, const Owner& owner) {
    Seen seen;
    fb.Init(owner, [&] { seen.steps.push_back("init"); },
            [&](bool shown) { seen.steps.push_back(shown ? "shown" : "hidden"); });
    fb.Deliver();
    fb.LogInWithReadPermissions(owner, {"public_profile", "email"}, [&](const FacebookLoginResult& result) {
        seen.steps.push_back(result.cancelled ? "cancelled" : "logged in");
        // Asks the service for its state and not the result, so a cancelled login sends no
        // requests and both answers stay empty.
        if (fb.IsLoggedIn()) {
            fb.GraphGet(owner, std::string(facebook::kIdPath), [&](const GraphResult& r) { seen.id = r; });
            fb.GraphGet(owner, std::string(facebook::kFirstNamePath), [&](const GraphResult& r) { seen.name = r; });
        }
    });
    // One delivery is not relied on: the requests are made during delivery of the login result, so
    // their answers need frames of their own.
    for (int frame = 0; frame < 4; ++frame) {
        fb.Deliver();
    }
    return seen;
}

TEST(LocalFacebook, AScriptedSuccessGivesItsIdAndFirstNameBehindTheCoveringScreens) {
    LocalFacebook fb(kBuilt);
    Owner owner;
    fb.Script({FacebookOutcome::Kind::Success, "1234", "Ann"});
    const Seen seen = LogInAndAsk(fb, owner);
    // Initialisation reports first, then the game is hidden and shown again before the login
    // result arrives.
    EXPECT_EQ(seen.steps, (std::vector<std::string>{"init", "hidden", "shown", "logged in"}));
    EXPECT_TRUE(fb.IsInitialized());
    ASSERT_TRUE(fb.AccessToken().has_value());
    EXPECT_EQ(fb.AccessToken()->userId, "1234");
    EXPECT_EQ(fb.AccessToken()->permissions, (std::vector<std::string>{"public_profile", "email"}));
    ASSERT_TRUE(seen.id && seen.name);
    EXPECT_EQ(seen.id->fields.at("id"), "1234");
    EXPECT_EQ(seen.name->fields.at("first_name"), "Ann");
    fb.LogOut();
    EXPECT_FALSE(fb.IsLoggedIn());
}

TEST(LocalFacebook, OutcomesEndTheLoginAsScriptedThenTheBuildsIdentityTakesOver) {
    LocalFacebook fb(kBuilt);
    Owner owner;
    // Three scripts for four logins: cancel, Graph error, a success without a name, and finally
    // the built identity.
    fb.Script({FacebookOutcome::Kind::Cancel, {}, std::nullopt});
    fb.Script({FacebookOutcome::Kind::GraphError, "77", std::nullopt});
    fb.Script({FacebookOutcome::Kind::Success, "88", std::nullopt});

    const Seen cancelled = LogInAndAsk(fb, owner);
    EXPECT_EQ(cancelled.steps.back(), "cancelled");
    EXPECT_FALSE(fb.IsLoggedIn());
    EXPECT_FALSE(cancelled.id.has_value());

    const Seen graphError = LogInAndAsk(fb, owner);
    ASSERT_TRUE(graphError.id && graphError.name);
    // The login itself succeeds in this outcome, since the requests were sent; it is their answers
    // that fail.
    EXPECT_FALSE(graphError.id->ok());
    EXPECT_FALSE(graphError.name->ok());

    const Seen nameless = LogInAndAsk(fb, owner);
    ASSERT_TRUE(nameless.name.has_value());
    EXPECT_TRUE(nameless.name->ok());
    // A missing first name leaves the field out of a successful answer, so readers must look for
    // the key before using it.
    EXPECT_FALSE(nameless.name->fields.contains("first_name"));

    const Seen built = LogInAndAsk(fb, owner);
    ASSERT_TRUE(built.id && built.name);
    EXPECT_EQ(built.id->fields.at("id"), "built-id");
    EXPECT_EQ(built.name->fields.at("first_name"), "Built");
}

TEST(LocalFacebook, NothingRunsForAnOwnerThatHasEnded) {
    LocalFacebook fb(kBuilt);
    Owner closed;
    Owner other;
    bool otherRan = false;
    fb.Init(closed, [] { FAIL() << "init callback after its owner ended"; },
            [](bool) { FAIL() << "visibility callback after its owner ended"; });
    fb.LogInWithReadPermissions(closed, {}, [](const FacebookLoginResult&) { FAIL() << "login result ran"; });
    // Made without a login and for another owner. Its answer must still arrive, which shows that
    // CancelOwner picks by owner and does not empty the whole queue.
    fb.GraphGet(other, std::string(facebook::kIdPath), [&](const GraphResult&) { otherRan = true; });
    fb.CancelOwner(closed);
    for (int frame = 0; frame < 4; ++frame) {
        fb.Deliver();
    }
    EXPECT_TRUE(otherRan);
}

}  // namespace
}  // namespace spellspin::platform
