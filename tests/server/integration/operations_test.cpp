#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "fake_relay.h"
#include "server/store/sqlite_database.h"
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using namespace std::chrono_literals;
using OperationsTest = ServerTest;

TEST_P(OperationsTest, StopsCleanlyOnSigterm) {
    AddPlayer("fb-1");
    EXPECT_EQ(server_->Stop(SIGTERM), 0);
    EXPECT_NE(server_->Output().find("stopping"), std::string::npos);
}

TEST_P(OperationsTest, StopsCleanlyOnSigint) { EXPECT_EQ(server_->Stop(SIGINT), 0); }

TEST_P(OperationsTest, PrintsOneListeningLine) {
    const std::string output = server_->Output();
    EXPECT_TRUE(output.starts_with("spellspin-server: listening on http://127.0.0.1:")) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

TEST_P(OperationsTest, ConnectionsStayOpenBetweenReplies) {
    AddPlayer("fb-1");
    for (const char* target : {"/user_get_jewels.php?id=fb-1", "/user_update_jewels.php?user_id=fb-1&jewels=3",
                               "/unknown.php", "/email_login_user.php?email=a%40b.c&password=x",
                               "/get_scores.php"}) {
        const HttpResult result = client_->Get(target);
        EXPECT_NE(result.status, 0) << target;
        EXPECT_EQ(result.newConnections, 0) << target;
    }
}

TEST_P(OperationsTest, AccountsAndTheDailyStringOutliveARestart) {
    AddPlayer("fb-1", "Ann");
    Get("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "77"}});
    const std::string daily = Body("/daily_get_game.php", {{"date", "2026-05-01"}});
    ASSERT_EQ(server_->Stop(), 0);
    Start();
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "77");
    EXPECT_EQ(Body("/daily_get_game.php", {{"date", "2026-05-01"}}), daily);
}

TEST_P(OperationsTest, ASecretFileGivesSeparateDatabasesTheSameDailyStrings) {
    const std::string secretFile = folder_.File("daily-secret");
    std::ofstream(secretFile) << "a secret that only the operator knows\n";
    Start({"--secret-file", secretFile});
    const std::string first = Body("/daily_get_game.php", {{"date", "2026-05-01"}});

    TempFolder other;
    ServerProcess second(other.File("other.sqlite3"), {"--secret-file", secretFile});
    EXPECT_EQ(HttpClient(second.url()).Get("/daily_get_game.php?date=2026-05-01").body, first);
    ServerProcess third(other.File("third.sqlite3"));
    EXPECT_NE(HttpClient(third.url()).Get("/daily_get_game.php?date=2026-05-01").body, first);
}

TEST_P(OperationsTest, TheAccessLogShowsPathsOnly) {
    Start({"--access-log"});
    Get("/email_register_user.php", {{"email", "secret.person@x.y"}, {"password", "hunter2-password"}});
    Get("/email_login_user.php", {{"email", "secret.person@x.y"}, {"password", "hunter2-password"}});
    Get("/apple_get_user.php", {{"id", "apple-identity-token"}});
    client_->Get("/no_such_path?password=hunter2-password");
    ASSERT_EQ(server_->Stop(), 0);
    const std::string output = server_->Output();
    EXPECT_NE(output.find("GET /email_register_user.php 200"), std::string::npos) << output;
    EXPECT_NE(output.find("GET /email_login_user.php 403"), std::string::npos) << output;
    EXPECT_NE(output.find("GET /no_such_path 404"), std::string::npos) << output;
    for (const char* secret : {"hunter2", "secret.person", "apple-identity-token", "?"}) {
        EXPECT_EQ(output.find(secret), std::string::npos) << secret << " in " << output;
    }
}

TEST_P(OperationsTest, ServesHttpsWithACertificateAndKey) {
    const std::string data = SPELLSPIN_SERVER_TEST_DATA;
    ServerProcess tls(folder_.File("tls.sqlite3"),
                      {"--cert", data + "/test-cert.pem", "--key", data + "/test-key.pem"});
    ASSERT_TRUE(tls.url().starts_with("https://127.0.0.1:")) << tls.url();
    HttpClient client(tls.url(), data + "/test-cert.pem");
    EXPECT_EQ(client.Get("/fb_register_user.php?id=fb-1&username=Ann").body, "success");
    EXPECT_EQ(client.Get("/user_get_jewels.php?id=fb-1").body, "0");
    EXPECT_EQ(HttpClient(tls.url()).Get("/user_get_jewels.php?id=fb-1").status, 0);  // unknown issuer
}

TEST_P(OperationsTest, TwoProcessesShareOneDatabase) {
    ServerProcess second(DatabaseArguments(), {"--outbox", OutboxPath()});
    HttpClient other(second.url());

    AddPlayer("fb-1", "Ann");
    other.Get("/user_update_jewels.php?user_id=fb-1&jewels=31");
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "31");
    EXPECT_EQ(other.Get("/daily_get_game.php?date=2026-01-02").body,
              Body("/daily_get_game.php", {{"date", "2026-01-02"}}));

    ASSERT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}), "success");
    client_->Get(Target(LastLink()));
    EXPECT_EQ(other.Get("/email_login_user.php?email=ann%40x.y&password=pw").body, "success");

    // Failures are counted in the database, so the lock holds on both.
    for (int i = 0; i < 3; ++i) {
        Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "wrong"}});
        other.Get("/email_login_user.php?email=ann%40x.y&password=wrong");
    }
    EXPECT_EQ(Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}).status, 429);
    EXPECT_EQ(other.Get("/email_login_user.php?email=ann%40x.y&password=pw").status, 429);
}

TEST_P(OperationsTest, ProcessesCanShareOnePort) {
    Start({"--reuse-port"});
    const std::string port = server_->url().substr(server_->url().rfind(':') + 1);
    ServerProcess second(DatabaseArguments(), {"--reuse-port", "--listen", "127.0.0.1:" + port});
    EXPECT_EQ(second.url(), server_->url());
    AddPlayer("fb-1");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(HttpClient(second.url()).Get("/user_get_jewels.php?id=fb-1").body, "0");
    }
}

TEST_P(OperationsTest, MailGoesThroughAnSmtpRelayWhenOneIsSet) {
    FakeRelay relay;
    Start({"--smtp", relay.url(), "--mail-from", "game@x.y", "--public-url", "https://game.example/"});
    EXPECT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}), "success");
    const std::string message = relay.WaitForMessage();
    EXPECT_EQ(relay.recipient(), "<ann@x.y>");
    EXPECT_NE(message.find("From: Spell Spin <game@x.y>"), std::string::npos) << message;
    EXPECT_NE(message.find("https://game.example/confirm_email?token="), std::string::npos) << message;
    EXPECT_TRUE(Mails().empty());
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A sign-up while the relay is away is kept in the spool: the mail goes out
// once the relay is back, and the failure is logged once however often it
// was tried.
TEST_P(OperationsTest, MailTheRelayCannotTakeYetGoesOutOnceItCan) {
    FakeRelay relay(FakeRelay::Opens::Later);
    Start({"--smtp", relay.url()});
    EXPECT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}), "success");
    server_->WaitForOutput("did not take", 10s);
    EXPECT_EQ(Count(server_->Output(), "did not take"), 1) << server_->Output();
    relay.Open();
    const std::string message = relay.WaitForMessage();
    EXPECT_EQ(relay.recipient(), "<ann@x.y>");
    EXPECT_NE(message.find("/confirm_email?token="), std::string::npos) << message;
    EXPECT_EQ(Count(server_->Output(), "did not take"), 1) << server_->Output();
}

// What is still in the spool when the server stops goes out after it starts again.
TEST_P(OperationsTest, MailInTheSpoolOutlivesARestart) {
    FakeRelay taking(FakeRelay::Opens::Later);
    const std::vector<std::string> relay = {"--smtp", taking.url()};
    Start(relay);
    EXPECT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "pw"}}), "success");
    EXPECT_EQ(server_->Stop(), 0);
    taking.Open();
    Start(relay);
    const std::string message = taking.WaitForMessage();
    EXPECT_NE(message.find("/confirm_email?token="), std::string::npos) << server_->Output();
    EXPECT_EQ(taking.recipient(), "<ann@x.y>");
}

TEST_P(OperationsTest, ARealClientAddressBehindATrustedProxyIsCountedApart) {
    Start({"--trusted-proxy", "127.0.0.1"});
    auto failFrom = [&](const std::string& address, int i) {
        return client_
            ->Get("/email_login_user.php?email=n" + std::to_string(i) + "%40x.y&password=x",
                  {"X-Real-IP: " + address})
            .status;
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(failFrom("203.0.113.7", i), 403);
    }
    EXPECT_EQ(failFrom("203.0.113.7", 99), 429);
    EXPECT_EQ(failFrom("203.0.113.8", 99), 403);
}

TEST_P(OperationsTest, WithoutATrustedProxyTheHeaderIsIgnored) {
    for (int i = 0; i < 10; ++i) {
        client_->Get("/email_login_user.php?email=n" + std::to_string(i) + "%40x.y&password=x",
                     {"X-Real-IP: 203.0.113." + std::to_string(i)});
    }
    EXPECT_EQ(Get("/email_login_user.php", {{"email", "z@x.y"}, {"password", "x"}}).status, 429);
}

TEST(ServerStart, RefusesABadListenAddress) {
    TempFolder folder;
    const auto [status, output] =
        ServerProcess::RunToEnd({"--listen", "localhost:8080", "--db", folder.File("s.sqlite3")});
    EXPECT_EQ(status, 2);
    EXPECT_NE(output.find("--listen"), std::string::npos) << output;
}

TEST(ServerStart, RefusesAPortInUse) {
    TempFolder folder;
    ServerProcess first(folder.File("a.sqlite3"));
    const std::string taken = first.url().substr(std::string("http://").size());
    const auto [status, output] = ServerProcess::RunToEnd({"--listen", taken, "--db", folder.File("b.sqlite3")});
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("cannot listen on 127.0.0.1"), std::string::npos) << output;
}

TEST(ServerStart, RefusesADatabaseOfANewerProgram) {
    TempFolder folder;
    {
        ServerProcess first(folder.File("s.sqlite3"));
    }
    {
        JournalGate gate;
        SqliteDatabase db(folder.File("s.sqlite3"), gate);
        db.Run("PRAGMA user_version = 999");
    }
    const auto [status, output] =
        ServerProcess::RunToEnd({"--listen", "127.0.0.1:0", "--db", folder.File("s.sqlite3")});
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("newer spellspin-server"), std::string::npos) << output;
}

TEST(ServerStart, RefusesAShortSecret) {
    TempFolder folder;
    std::ofstream(folder.File("secret")) << "short";
    const auto [status, output] = ServerProcess::RunToEnd(
        {"--listen", "127.0.0.1:0", "--db", folder.File("s.sqlite3"), "--secret-file", folder.File("secret")});
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("at least 16 bytes"), std::string::npos) << output;
}

SPELLSPIN_ON_EVERY_BACKEND(OperationsTest);

}  // namespace
}  // namespace spellspin::server::testing
