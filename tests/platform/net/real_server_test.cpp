/*
 * Runs the curl requests, and then the whole script driver, against a real server process on
 * loopback. Send builds the address from an endpoint and its values, PollUntilAnswered drives the
 * transfers until the owner waits for nothing, and the continuations append to replies in order of
 * arrival. Each test starts its own server on a database in a fresh folder, so no names or scores
 * carry over. With SPELLSPIN_NO_SERVER defined the file compiles to nothing.
 */
#ifndef SPELLSPIN_NO_SERVER

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/script/script_driver.h"
#include "contracts/request_url.h"
#include "contracts/server_replies.h"
#include "platform/log/log.h"
#include "platform/net/curl_web_requests.h"
#include "drained_log.h"
#include "request_owner.h"
#include "server_process.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

using server::testing::ServerProcess;
using testing::DrainedText;
using testing::RequestOwner;

// A real spellspin-server on a free loopback port, reached through curl.
class RealServerTest : public ::testing::Test {
protected:
    RealServerTest() { log.SetEcho(false); }

    template <std::size_t N>
    void Send(const contracts::Endpoint<N>& endpoint, const std::array<std::string_view, N>& values,
              const RequestOwner& from) {
        // The continuation writes into the fixture, so the tests read replies only after polling.
        requests.Get(from, contracts::RequestUrl(server.url(), endpoint, values),
                     [this](const std::string& reply) { replies.push_back(reply); });
    }

    // Polls as the engine does each frame, each time the transfers have
    // news, until `from` waits for nothing, within the time a whole request
    // may take.
    void PollUntilAnswered(const RequestOwner& from) {
        // The deadline is fixed once for the whole wait, so news that arrives in small pieces
        // cannot stretch it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Poll runs both before the first check and after each wait, so PendingFor is read with
        // the latest news already handled.
        for (requests.Poll(); requests.PendingFor(from) > 0 && std::chrono::steady_clock::now() < deadline;
             requests.Poll()) {
            // The time left is rounded up to whole milliseconds: 0.4 ms becomes a wait of 1 ms,
            // where cutting it off would give 0 and a busy loop.
            requests.WaitForNews(std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
        }
        ASSERT_EQ(requests.PendingFor(from), 0u) << "no reply within 30 s";
    }

    // Members are destroyed in reverse order, so the server object goes before the folder that
    // holds its database, and requests before the log it was given.
    test_support::TempFolder folder;
    ServerProcess server{folder.File("server.sqlite3")};
    Log log;
    CurlWebRequests requests{log};
    RequestOwner owner;
    std::vector<std::string> replies;
};

TEST_F(RealServerTest, AValueWithSeparatorsBlanksAndNonAsciiArrivesAsOneValue) {
    // The name holds what could break a query. Cut at the & it would be stored as "Ann ", and with
    // its plus read as a blank it would hold "1 2". The loop below asks for both of these and for
    // the full name, and only the full name may exist.
    const std::string name = "Ann & Bo=b #1+2 é";
    Send(contracts::kFacebookRegister, {"fb-1", name}, owner);
    PollUntilAnswered(owner);
    // One at a time: replies in flight together arrive in whatever order the
    // server finishes them.
    for (const std::string& checked : {name, std::string("Ann "), std::string("Ann & Bo=b #1 2 é")}) {
        Send(contracts::kCheckUsername, {checked}, owner);
        PollUntilAnswered(owner);
    }
    // The checks below index four replies, one from the registration and three from the loop. An
    // ASSERT that fails in PollUntilAnswered leaves only that helper, so the count is checked here
    // too.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_TRUE(contracts::ReplyContains(replies[0], contracts::kSuccessWord)) << replies[0];
    EXPECT_TRUE(contracts::ReplyContains(replies[1], contracts::kExistsWord)) << replies[1];
    EXPECT_FALSE(contracts::ReplyContains(replies[2], contracts::kExistsWord)) << replies[2];
    EXPECT_FALSE(contracts::ReplyContains(replies[3], contracts::kExistsWord)) << replies[3];
}

TEST_F(RealServerTest, SeveralRequestsInFlightAllArriveAndAnEndedOwnersNeverRuns) {
    RequestOwner closedScreen;
    // This request goes out first and is cancelled while the others are under way, so its end must
    // not disturb theirs.
    requests.Get(closedScreen, contracts::RequestUrl(server.url(), contracts::kScoreBoard),
                 [](const std::string&) { FAIL() << "a continuation ran after its owner ended"; });
    Send(contracts::kGetJewels, {"nobody"}, owner);
    Send(contracts::kGetTrophies, {"nobody"}, owner);
    Send(contracts::kDailyGame, {"2024-02-29"}, owner);
    requests.CancelOwner(closedScreen);
    PollUntilAnswered(owner);
    // The cancelled request is no longer waited for, so these extra polls give a late reply the
    // chance to show itself.
    for (int i = 0; i < 20; ++i) {
        requests.Poll();
    }
    // Replies come in the order they arrive: one daily string, two refusals.
    ASSERT_EQ(replies.size(), 3u);
    // The daily string is recognised by its form, six characters that read as an integer, since
    // its place in replies is not fixed.
    const auto daily = std::count_if(replies.begin(), replies.end(), [](const std::string& reply) {
        return reply.size() == 6 && contracts::ReadInteger(reply).has_value();
    });
    // This counts each reply that reads as an integer, the daily one included. A total of 1
    // therefore means that neither refusal looks like a number.
    const auto totals = std::count_if(replies.begin(), replies.end(), [](const std::string& reply) {
        return contracts::ReadInteger(reply).has_value();
    });
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(totals, 1);
}

TEST_F(RealServerTest, AnUnreachableServerGivesTheEmptyTextOnceAndLogsWhyWithoutTheQuery) {
    // The address is read while the server still runs, then used once it has stopped.
    const std::string url = server.url();
    server.Stop();
    int runs = 0;
    requests.Get(owner, contracts::RequestUrl(url, contracts::kEmailLogin, {"a@b.org", "hunter2"}),
                 [&](const std::string& reply) {
                     ++runs;
                     EXPECT_EQ(reply, "");
                 });
    PollUntilAnswered(owner);
    // One more poll after the failure was delivered, to show that the continuation does not run
    // again.
    requests.Poll();
    EXPECT_EQ(runs, 1);
    const std::string logged = DrainedText(log);
    // The log must say that something failed. Without this the two checks below would also pass on
    // an empty log.
    EXPECT_NE(logged.find("web request failed"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("hunter2"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("email_login_user"), std::string::npos) << logged;
}

TEST_F(RealServerTest, TheDriverSendsToTheServerGivenWithServer) {
    app::DriverOptions options;
    // The added slash must not double the one that begins each path, as the "net" output below
    // shows.
    options.server = server.url() + "/";
    app::ScriptDriver driver(options);
    const auto fetched = driver.Run(R"(fetch /fb_register_user.php id fb-9 username "Zoé & co")");
    ASSERT_FALSE(fetched.error) << *fetched.error;
    EXPECT_EQ(fetched.output, (std::vector<std::string>{"success"}));
    // The name just registered is found again, so the blank, the & and the é came through both
    // requests unchanged.
    EXPECT_EQ(driver.Run(R"(fetch /check_username.php id "Zoé & co")").output,
              (std::vector<std::string>{std::string(contracts::kExistsWord)}));
    EXPECT_EQ(driver.Run("net").output,
              (std::vector<std::string>{"/fb_register_user.php?id=fb-9&username=Zo%C3%A9%20%26%20co",
                                        "/check_username.php?id=Zo%C3%A9%20%26%20co"}));
    EXPECT_TRUE(driver.Run("reply /get_scores.php x").error.has_value());
}

}  // namespace
}  // namespace spellspin::platform

#endif
