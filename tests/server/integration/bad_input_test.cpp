#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

int ConnectTo(const std::string& url) {
    const auto colon = url.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends a request line of `length` bytes as fast as the server takes it and
// reads what comes back: the server may answer and close before it has read
// everything, so a failed write is expected.
std::string SendHugeRequest(const std::string& url, std::size_t length) {
    const int fd = ConnectTo(url);
    const std::string head = "GET /user_get_jewels.php?id=";
    const std::string line = head + std::string(length, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t n = send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return reply;
}

class BadInputWithAccount : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        AddPlayer("fb-1", "Ann");
        Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "42"}});
        Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", "300"}});
    }

    void ExpectAccountWhole() {
        EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "42");
        EXPECT_EQ(Body("/get_scores.php").substr(0, 9), "Ann: 300");
        EXPECT_TRUE(server_->Running());
    }
};

TEST_P(BadInputWithAccount, BrokenEscapesAndControlCharactersInEveryValueAreRefused) {
    for (const char* raw : {"%", "%4", "%zz", "a%00b", "%0A", "%0D%0A", "%1B[31m", "%7F", "%FF%FE"}) {
        for (const auto& [path, keys] : kPaths) {
            if (keys.empty()) {
                continue;
            }
            std::string target = path;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                target += (i == 0 ? "?" : "&") + keys[i] + "=" + raw;
            }
            const HttpResult result = client_->Get(target);
            EXPECT_EQ(result.status, 400) << target;
            EXPECT_FALSE(PassesSomeTest(result.body)) << target << ": " << result.body;
        }
    }
    EXPECT_EQ(Mails().size(), 0u);
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, SqlTextInEveryValueIsJustText) {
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
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1' OR '1'='1"}}), "0");
}

TEST_P(BadInputWithAccount, AnOverlongQueryIsAnsweredAndTheServerStaysUp) {
    const std::string reply = SendHugeRequest(server_->url(), std::size_t{1} << 20);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 414")) << reply.substr(0, 200);
    const std::string body = reply.substr(reply.find("\r\n\r\n") + 4);
    EXPECT_FALSE(PassesSomeTest(body)) << body;
    HttpClient fresh(server_->url());
    EXPECT_EQ(fresh.Get("/user_get_jewels.php?id=fb-1").body, "42");
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, KeysAndNamesPastTheBoundAreRefused) {
    const std::string longKey(257, 'k');
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", longKey}, {"username", "x"}}).status, 400);
    EXPECT_EQ(Get("/fb_register_user.php", {{"id", "fb-2"}, {"username", std::string(257, 'n')}}).status, 400);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", longKey}}).status, 404);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", std::string(4097, 'k')}}).status, 400);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", "fb-2"}}).status, 404);
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, ThousandsOfUnknownPathsAreEachRefused) {
    for (int i = 0; i < 3000; ++i) {
        const HttpResult result = client_->Get("/unknown_" + std::to_string(i) + ".php?id=fb-1");
        ASSERT_EQ(result.status, 404) << i;
        ASSERT_FALSE(PassesSomeTest(result.body)) << result.body;
    }
    for (const char* odd : {"/", "/user_get_jewels.php/", "/USER_GET_JEWELS.PHP?id=fb-1", "/user%5Fget_jewels.php",
                            "/../user_get_jewels.php", "//user_get_jewels.php"}) {
        EXPECT_EQ(client_->Get(odd).status, 404) << odd;
    }
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, OtherMethodsAreRefused) {
    for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS"}) {
        const HttpResult result = client_->Send(method, "/user_update_jewels.php?user_id=fb-1&jewels=1");
        EXPECT_EQ(result.status, 405) << method;
        EXPECT_FALSE(PassesSomeTest(result.body));
    }
    ExpectAccountWhole();
}

TEST_P(BadInputWithAccount, SilentAndGarbledConnectionsHoldUpNobody) {
    std::vector<int> silent;
    for (int i = 0; i < 50; ++i) {
        silent.push_back(ConnectTo(server_->url()));
        ASSERT_GE(silent.back(), 0);
    }
    const int garbled = ConnectTo(server_->url());
    const std::string junk = "\x16\x03\x01 not http at all\r\n\r\n";
    ASSERT_EQ(write(garbled, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
    const int halfLine = ConnectTo(server_->url());
    const std::string partial = "GET /user_get_jewels.php?id=fb-1 HTTP/1.1\r\nHost: x\r\n";
    ASSERT_EQ(write(halfLine, partial.data(), partial.size()), static_cast<ssize_t>(partial.size()));

    ExpectAccountWhole();
    for (int fd : silent) {
        close(fd);
    }
    close(garbled);
    close(halfLine);
    ExpectAccountWhole();
}

SPELLSPIN_ON_EVERY_BACKEND(BadInputWithAccount);

}  // namespace
}  // namespace spellspin::server::testing
