/*
 * Checks net::SendRequest, which turns an endpoint and its values into a web request and hands the
 * reply to a callback. The fixture fills a Services set with build settings and a scripted
 * WebRequests, so no network is used. A test sends, then calls Poll, which is when the callback
 * fills replies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/build_settings.h"
#include "net/game_server.h"
#include "platform/log/log.h"
#include "platform/net/scripted_web_requests.h"
#include "platform/services.h"
#include "drained_log.h"
#include "request_owner.h"

namespace spellspin::platform {
namespace {

using testing::DrainedText;
using testing::RequestOwner;

class GameServerTest : public ::testing::Test {
protected:
    GameServerTest() {
        log.SetEcho(false);
        // The server address ends in a slash, yet the targets listed as sent begin with just one.
        services.Add(std::make_unique<BuildSettings>(BuildSettings{"http://127.0.0.1:8080/", "", ""}));
        requests = &services.Add<WebRequests>(std::make_unique<ScriptedWebRequests>(log));
    }

    // The cast holds because the constructor registers a ScriptedWebRequests under the WebRequests
    // type.
    ScriptedWebRequests& scripted() { return static_cast<ScriptedWebRequests&>(*requests); }

    // Declared before services, so that the log outlives the requests object that was built with
    // it.
    Log log;
    Services services;
    WebRequests* requests = nullptr;
    RequestOwner owner;
    std::vector<std::string> replies;
};

TEST_F(GameServerTest, SendsTheEndpointsKeysInOrderWithEveryValueEncodedAndHandsOnTheReply) {
    scripted().SetReply("/email_login_user.php", "success");
    net::SendRequest(services, owner, contracts::kEmailLogin, {"a&b@c.org", "p=1 #+é"},
                [this](const std::string& reply) { replies.push_back(reply); });
    // Separators inside a value are escaped, so & becomes %26 and = becomes %3D, while the bare &
    // and = still part the keys. The é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(requests->DrainSent(),
              std::vector<std::string>{"/email_login_user.php?email=a%26b%40c.org&password=p%3D1%20%23%2B%C3%A9"});
    requests->Poll();
    EXPECT_EQ(replies, std::vector<std::string>{"success"});
}

TEST_F(GameServerTest, AFailureGivesTheEmptyTextOnceAndTheLogNeverHoldsTheQuery) {
    scripted().SetReachable(false);
    net::SendRequest(services, owner, contracts::kEmailRegister, {"me@c.org", "hunter2"},
                [this](const std::string& reply) { replies.push_back(reply); });
    requests->Poll();
    // The second poll would show a callback that runs twice.
    requests->Poll();
    EXPECT_EQ(replies, std::vector<std::string>{""});
    const std::string logged = DrainedText(log);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("email_register_user"), std::string::npos) << logged;
}

TEST_F(GameServerTest, ARequestOfAnEndedOwnerNeverAnswers) {
    scripted().SetReply("/get_scores.php", "a≠b");
    net::SendRequest(services, owner, contracts::kScoreBoard, {}, [this](const std::string& reply) {
        replies.push_back(reply);
    });
    requests->CancelOwner(owner);
    requests->Poll();
    EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace spellspin::platform
