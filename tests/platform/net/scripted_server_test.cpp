/*
 * Checks the scripted WebRequests that other tests use in place of a network. A test sets a reply
 * for a path, sends requests for an owner, and calls Poll to have the continuations run. Get gives
 * the empty text on failure, while Fetch gives an optional that keeps a failure apart from an
 * empty answer. The tests also pin down what is listed as sent and what may appear in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/request_url.h"
#include "platform/log/log.h"
#include "platform/net/scripted_web_requests.h"
#include "drained_log.h"
#include "request_owner.h"

namespace spellspin::platform {
namespace {

using testing::DrainedText;
using testing::RequestOwner;

// It has no slash at the end because each target brings its own. As a plain char pointer it must
// be made a std::string before a literal can be added to it.
constexpr const char* kBase = "http://127.0.0.1:8080";

class ScriptedServerTest : public ::testing::Test {
protected:
    ScriptedServerTest() { log.SetEcho(false); }

    // Sends a request whose continuation appends its reply to `replies`.
    void Send(const RequestOwner& owner, const std::string& target) {
        // Here target is already a std::string, so kBase can be added in front without a
        // conversion.
        requests.Get(owner, kBase + target, [this](const std::string& reply) { replies.push_back(reply); });
    }

    // The log comes before requests, which is built with it and so must be destroyed first.
    Log log;
    ScriptedWebRequests requests{log};
    RequestOwner owner;
    std::vector<std::string> replies;
};

TEST_F(ScriptedServerTest, TheReplyArrivesAtTheNextPollAndNotBefore) {
    // Replies are set by path alone: this one answers the request below although that carries a
    // query.
    requests.SetReply("/user_get_jewels.php", "42");
    Send(owner, "/user_get_jewels.php?id=7");
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(requests.PendingFor(owner), 1u);
    requests.Poll();
    EXPECT_EQ(replies, (std::vector<std::string>{"42"}));
    EXPECT_EQ(requests.PendingFor(owner), 0u);
    // A request that was answered is finished, so another poll adds nothing.
    requests.Poll();
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(ScriptedServerTest, ATaskWhoseOwnerEndedBeforeTheReplyNeverRunsItsContinuation) {
    RequestOwner closedScreen;
    requests.SetReply("/get_scores.php", "a≠b");
    requests.Get(closedScreen, std::string(kBase) + "/get_scores.php",
                 [](const std::string&) { FAIL() << "a continuation ran after its owner ended"; });
    // The same path is asked for by a second owner, which shows that cancelling goes by owner and
    // not by path.
    Send(owner, "/get_scores.php");
    // What a behaviour's end does: every service of the set hears of it.
    Services services;
    // Registered under the WebRequests type, so that a cancel sent to the whole set reaches the
    // fixture's own object.
    services.Use<WebRequests>(requests);
    services.CancelOwner(closedScreen);
    requests.Poll();
    requests.Poll();
    EXPECT_EQ(replies, (std::vector<std::string>{"a≠b"}));
}

TEST_F(ScriptedServerTest, SeveralInFlightArriveInTheOrderSentAndALaterOneWaitsAPoll) {
    requests.SetReply("/user_get_jewels.php", "1");
    requests.SetReply("/user_get_trophies.php", "2");
    requests.SetReply("/user_get_themes.php", "21");
    Send(owner, "/user_get_jewels.php?id=");
    Send(owner, "/user_get_trophies.php?id=");
    // The third continuation sends a new request while Poll is still delivering. That one must
    // wait for the next poll, or a continuation that keeps sending could hold a single Poll for
    // ever.
    requests.Get(owner, std::string(kBase) + "/user_get_themes.php?id=", [this](const std::string& reply) {
        replies.push_back(reply);
        Send(owner, "/user_get_jewels.php?id=again");
    });
    requests.Poll();
    // The first poll delivers the three that were in flight, and the extra "1" comes only with the
    // second.
    EXPECT_EQ(replies, (std::vector<std::string>{"1", "2", "21"}));
    requests.Poll();
    EXPECT_EQ(replies, (std::vector<std::string>{"1", "2", "21", "1"}));
}

TEST_F(ScriptedServerTest, WithoutTheNetworkEveryContinuationRunsOnceWithTheEmptyText) {
    // A reply is set all the same, to show that being unreachable wins over it.
    requests.SetReply("/user_get_jewels.php", "42");
    requests.SetReachable(false);
    for (int i = 0; i < 3; ++i) {
        Send(owner, "/user_get_jewels.php?id=" + std::to_string(i));
    }
    requests.Poll();
    requests.Poll();
    EXPECT_EQ(replies, (std::vector<std::string>{"", "", ""}));
    EXPECT_NE(DrainedText(log).find("the network is off"), std::string::npos);
}

// A fetch tells the three endings apart: an empty answer, an unreachable
// server, and an address that is refused before it is sent.
TEST_F(ScriptedServerTest, AFetchGetsNothingAfterAFailureAndTheEmptyTextForAnEmptyAnswer) {
    std::vector<std::optional<std::string>> outcomes;
    const auto keep = [&outcomes](const std::optional<std::string>& body) { outcomes.push_back(body); };
    requests.SetReply("/get_scores.php", "");
    requests.Fetch(owner, std::string(kBase) + "/get_scores.php", keep);
    requests.Fetch(owner, std::string(kBase) + "/get_trophies.php", keep);  // no reply scripted
    requests.Fetch(owner, "http://game.example/get_scores.php", keep);
    requests.Poll();
    // Only the first request reached a server that answered, so it alone holds a value, the empty
    // text. The other two are nullopt, one for want of a reply and one for its refused address.
    EXPECT_EQ(outcomes, (std::vector<std::optional<std::string>>{"", std::nullopt, std::nullopt}));
    log.Drain();
}

TEST_F(ScriptedServerTest, ThePathsAndQueriesSentAreListedExactlyAsSent) {
    // RequestTarget gives the path and the encoded query without the server, which is also the
    // form DrainSent lists.
    Send(owner, contracts::RequestTarget(contracts::kCheckUsername, {"Ann & Bob=#+ é"}));
    Send(owner, "/get_trophies.php");
    EXPECT_EQ(requests.DrainSent(), (std::vector<std::string>{"/check_username.php?id=Ann%20%26%20Bob%3D%23%2B%20%C3%A9",
                                                              "/get_trophies.php"}));
    // Draining empties the list, so each request is reported once.
    EXPECT_TRUE(requests.DrainSent().empty());
}

TEST_F(ScriptedServerTest, ARefusedAddressIsLoggedOnceAndItsTasksStillEndWithTheEmptyText) {
    for (int i = 0; i < 2; ++i) {
        // Both requests go to the same refused server. The continuations run twice, but the log
        // gets one line.
        requests.Get(owner, "http://game.example" + contracts::RequestTarget(contracts::kEmailLogin, {"a@b.org", "hunter2"}),
                     [this](const std::string& reply) { replies.push_back(reply); });
    }
    requests.Poll();
    EXPECT_EQ(replies, (std::vector<std::string>{"", ""}));
    // A refused request never counts as sent.
    EXPECT_TRUE(requests.DrainSent().empty());
    const auto lines = log.Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("http://game.example"), std::string::npos);
}

TEST_F(ScriptedServerTest, NeitherThePasswordNorTheQueryReachesTheLog) {
    const std::string login = contracts::RequestTarget(contracts::kEmailLogin, {"a@b.org", "hunter2"});
    // The same login goes out three ways: with no reply set, to a refused address, and with the
    // network off. No message that results may carry its values.
    Send(owner, login);  // no reply scripted
    requests.Get(owner, "http://game.example" + login, [](const std::string&) {});
    requests.SetReachable(false);
    Send(owner, login);
    requests.Poll();
    const std::string logged = DrainedText(log);
    // Shows that failures were logged at all, so that the two absences below mean something.
    EXPECT_NE(logged.find("web request failed"), std::string::npos);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos);
    // The address is looked for in its encoded form, as it stands in the query.
    EXPECT_EQ(logged.find("a%40b.org"), std::string::npos);
}

}  // namespace
}  // namespace spellspin::platform
