/*
 * Sends a running server malformed, hostile and oversized requests and checks two things: that
 * each gets the proper refusal, and that one known account comes through unchanged. The fixture
 * sets up that account with 42 jewels and a score of 300, and ExpectAccountWhole reads both back
 * over HTTP after the abuse. Ordinary requests go through the fixture's client, while raw
 * connections send what a proper client would not, such as half a request.
 */
#include "raw_connection.h"
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {


// Every path of the game with the keys it reads.
const std::vector<std::pair<std::string, std::vector<std::string>>> kPaths = {
    {"/user_get_jewels.php", {"id"}},
    {"/user_get_trophies.php", {"id"}},
    {"/user_get_themes.php", {"id"}},
    {"/user_update_jewels.php", {"user_id", "jewels"}},
    {"/user_update_trophies.php", {"id", "trophies"}},
    {"/user_get_score.php", {"id"}},
    {"/user_update_score.php", {"user_id", "high_score"}},
    {"/user_update_theme_1.php", {"user_id"}},
    {"/user_update_theme_5.php", {"user_id"}},
    {"/get_scores.php", {}},
    {"/get_trophies.php", {}},
    {"/daily_get_game.php", {"date"}},
    {"/check_username.php", {"id"}},
    {"/fb_register_user.php", {"id", "username"}},
    {"/apple_get_user.php", {"id"}},
    {"/apple_register_user.php", {"id", "username"}},
    {"/email_get_user.php", {"email"}},
    {"/email_login_user.php", {"email", "password"}},
    {"/email_register_user.php", {"email", "password"}},
    {"/email_send_user.php", {"email"}},
    {"/check_email_verified.php", {"email"}},
};

// Sends a request line of `length` bytes as fast as the server takes it and
// reads what comes back: the server may answer and close before it has read
// everything, so a failed write is expected.
std::string SendHugeRequest(const std::string& url, std::size_t length) {
    RawConnection connection(url);
    const std::string head = "GET /user_get_jewels.php?id=";
    // The blank line at the end completes the request, so its length is the one thing wrong with
    // it.
    connection.Send(head + std::string(length, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n");
    return connection.Receive(std::chrono::seconds(10));
}

class BadInputWithAccount : public ServerTest {
protected:
    void SetUp() override {
        // Has to come first, as the calls below need the server and client to be up.
        ServerTest::SetUp();
        AddPlayer("fb-1", "Ann");
        Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "42"}});
        Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", "300"}});
    }

    void ExpectAccountWhole() {
        EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "42");
        // The expected text has eight characters but nine are taken, so a longer score or a second
        // line on the board fails the comparison as well.
        EXPECT_EQ(Body("/get_scores.php").substr(0, 9), "Ann: 300");
        EXPECT_TRUE(server_->Running());
    }
};

TEST_P(BadInputWithAccount, BrokenEscapesAndControlCharactersInEveryValueAreRefused) {
    for (const char* raw : {"%", "%4", "%zz", "a%00b", "%0A", "%0D%0A", "%1B[31m", "%7F", "%FF%FE"}) {
        for (const auto& [path, keys] : kPaths) {
            // Paths without keys have no value to break, and a plain request to them would rightly
            // succeed.
            if (keys.empty()) {
                continue;
            }
            std::string target = path;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                // The value goes into the target as it stands. Escaping the percent sign here
                // would turn each broken sequence into valid text.
                target += (i == 0 ? "?" : "&") + keys[i] + "=" + raw;
            }
            const HttpResult result = client_->Get(target);
            EXPECT_EQ(result.status, 400) << target;
            EXPECT_FALSE(PassesSomeTest(result.body)) << target << ": " << result.body;
        }
    }
    // Some of these paths send mail, so a refusal has to happen before any mail goes out.
    EXPECT_EQ(Mails().size(), 0u);
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, SqlTextInEveryValueIsJustText) {
    // Each text would show if it ran as SQL: the table would be gone, Ann's row would match a
    // foreign key, or her jewels would no longer be 42.
    const std::vector<std::string> hostile = {"'; DROP TABLE players; --", "fb-1' OR '1'='1", "\" OR 1=1 --",
                                              "1; UPDATE players SET jewels = 999999", "%' OR key LIKE '%"};
    for (const auto& text : hostile) {
        for (const auto& [path, keys] : kPaths) {
            QueryPairs pairs;
            for (const auto& key : keys) {
                pairs.emplace_back(key, text);
            }
            const HttpResult result = Get(path, pairs);
            EXPECT_NE(result.status, 0) << path;
            EXPECT_NE(result.status, 500) << path << " " << text;
        }
        // A registration path stores the text as it was sent, nothing more.
        EXPECT_EQ(Body("/user_get_jewels.php", {{"id", text}}), "0") << text;
    }
    ExpectAccountWhole();
    // Spliced into a query, this key would match Ann's row and return 42.
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1' OR '1'='1"}}), "0");
}

TEST_P(BadInputWithAccount, AnOverlongQueryIsAnsweredAndTheServerStaysUp) {
    // The id alone is 1 MiB long, and 414 is the status for a request target that is too long.
    const std::string reply = SendHugeRequest(server_->url(), std::size_t{1} << 20);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 414")) << reply.substr(0, 200);
    const std::string body = reply.substr(reply.find("\r\n\r\n") + 4);
    EXPECT_FALSE(PassesSomeTest(body)) << body;
    // A new client makes a connection of its own, which shows that the server still accepts them
    // and not just that an old one survived.
    HttpClient fresh(server_->url());
    EXPECT_EQ(fresh.Get("/user_get_jewels.php?id=fb-1").body, "42");
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, KeysAndNamesPastTheBoundAreRefused) {
    const std::string longKey(257, 'k');
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", longKey}, {"username", "x"}}).status, 400);
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", "fb-2"}, {"username", std::string(257, 'n')}}).status, 400);
    // Looking up a key has a looser bound than registering one: 257 characters are merely unknown
    // here, and 400 comes only with the 4097 of the next line.
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", longKey}}).status, 404);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", std::string(4097, 'k')}}).status, 400);
    // Finds no account, so the registration refused above for its long name left nothing behind.
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", "fb-2"}}).status, 404);
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, ThousandsOfUnknownPathsAreEachRefused) {
    for (int i = 0; i < 3000; ++i) {
        const HttpResult result = client_->Get("/unknown_" + std::to_string(i) + ".php?id=fb-1");
        // Stops at the first failure, where a plain expectation could report the same fault 3000
        // times.
        ASSERT_EQ(result.status, 404) << i;
        ASSERT_FALSE(PassesSomeTest(result.body)) << result.body;
    }
    // Paths must match exactly: another case, an extra slash, a dot segment or an escaped
    // underscore may not reach a handler.
    for (const char* odd : {"/", "/user_get_jewels.php/", "/USER_GET_JEWELS.PHP?id=fb-1", "/user%5Fget_jewels.php",
                            "/../user_get_jewels.php", "//user_get_jewels.php"}) {
        EXPECT_EQ(client_->Get(odd).status, 404) << odd;
    }
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, OtherMethodsAreRefused) {
    for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS"}) {
        // The query is a valid update that would set the jewels to 1, so the 42 checked at the end
        // shows that no refused method carried it out.
        const HttpResult result = client_->Send(method, "/user_update_jewels.php?user_id=fb-1&jewels=1");
        EXPECT_EQ(result.status, 405) << method;
        EXPECT_FALSE(PassesSomeTest(result.body));
    }
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, SilentAndGarbledConnectionsHoldUpNobody) {
    // Held by pointer so that the test can close the connections midway, while the server is still
    // waiting on them.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 50; ++i) {
        silent.push_back(std::make_unique<RawConnection>(server_->url()));
        ASSERT_TRUE(silent.back()->connected());
    }
    auto garbled = std::make_unique<RawConnection>(server_->url());
    ASSERT_TRUE(garbled->Send("\x16\x03\x01 not http at all\r\n\r\n"));
    auto halfLine = std::make_unique<RawConnection>(server_->url());
    // The blank line that ends the headers is left out, so the server has a request begun but
    // never finished.
    ASSERT_TRUE(halfLine->Send("GET /user_get_jewels.php?id=fb-1 HTTP/1.1\r\nHost: x\r\n"));

    // Checked twice: here while all 52 connections are open, then again after they were closed
    // without a complete request.
    ExpectAccountWhole();
    silent.clear();
    garbled.reset();
    halfLine.reset();
    ExpectAccountWhole();
}

SPELLSPIN_ON_EVERY_BACKEND(BadInputWithAccount);

}  // namespace
}  // namespace spellspin::server::testing
