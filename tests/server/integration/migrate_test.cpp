#include <filesystem>

#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

// An SQLite file with a little of everything, copied into PostgreSQL.
class MigrateTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            ServerProcess old(folder_.File("old.sqlite3"), {"--outbox", folder_.File("outbox")});
            HttpClient client(old.url());
            for (const auto& [key, score] : std::vector<std::pair<std::string, std::string>>{
                     {"fb-1", "30"}, {"fb-2", "70"}, {"fb-3", "50"}}) {
                ASSERT_EQ(client.Get("/fb_register_user.php", QueryPairs{{"id", key}, {"username", "name " + key}}).body,
                          "success");
                client.Get("/user_update_score.php", QueryPairs{{"user_id", key}, {"high_score", score}});
            }
            client.Get("/user_update_jewels.php", QueryPairs{{"user_id", "fb-2"}, {"jewels", "12"}});
            ASSERT_EQ(client.Get("/email_register_user.php", QueryPairs{{"email", "ann@x.y"}, {"password", "pw"}}).body,
                      "success");
            daily_ = client.Get("/daily_get_game.php?date=2026-03-01").body;
        }
        cluster_.CreateDatabase("game");
        folder_.Write("migrate.toml", "[migrate]\nto = \"" + cluster_.UriWithPassword("game") + "\"\n");
        folder_.Write("server.toml", "db = \"" + cluster_.UriWithPassword("game") + "\"\n");
    }

    std::pair<int, std::string> Migrate() {
        return ServerProcess::RunToEnd(
            {"--config", folder_.File("migrate.toml"), "migrate", "--from", folder_.File("old.sqlite3")});
    }

    TempFolder folder_;
    PostgresCluster cluster_;
    std::string daily_;
};

TEST_F(MigrateTest, EveryTableArrivesAndTheServerGoesOnFromIt) {
    const auto [status, output] = Migrate();
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("copied 3 rows of players"), std::string::npos) << output;
    EXPECT_NE(output.find("copied 1 rows of email_logins"), std::string::npos) << output;

    ServerProcess moved(std::vector<std::string>{"--config", folder_.File("server.toml")}, {});
    HttpClient client(moved.url());
    EXPECT_EQ(client.Get("/get_scores.php").body, "name fb-2: 70≠name fb-3: 50≠name fb-1: 30");
    EXPECT_EQ(client.Get("/user_get_jewels.php?id=fb-2").body, "12");
    EXPECT_EQ(client.Get("/check_email_verified.php?email=ann%40x.y").body, "not confirmed yet");
    EXPECT_EQ(client.Get("/daily_get_game.php?date=2026-03-01").body, daily_);
    EXPECT_EQ(client.Get("/fb_register_user.php?id=fb-4&username=new").body, "success");
    EXPECT_EQ(client.Get("/user_update_score.php?user_id=fb-4&high_score=60").body, "saved");
    EXPECT_EQ(client.Get("/get_scores.php").body, "name fb-2: 70≠new: 60≠name fb-3: 50≠name fb-1: 30");
}

TEST_F(MigrateTest, ATargetWithAccountsIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(Migrate().first, 0);
    {
        ServerProcess moved(std::vector<std::string>{"--config", folder_.File("server.toml")}, {});
        HttpClient(moved.url()).Get("/user_update_jewels.php?user_id=fb-2&jewels=99");
    }
    const auto [status, output] = Migrate();
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("already holds accounts"), std::string::npos) << output;
    ServerProcess moved(std::vector<std::string>{"--config", folder_.File("server.toml")}, {});
    EXPECT_EQ(HttpClient(moved.url()).Get("/user_get_jewels.php?id=fb-2").body, "99");
}

TEST(ServerStart, RefusesADatabasePasswordOnTheCommandLine) {
    TempFolder folder;
    for (const std::string uri : {"postgresql://u:secret@127.0.0.1:1/db", "postgresql://u@127.0.0.1:1/db?password=secret"}) {
        for (const auto& arguments : std::vector<std::vector<std::string>>{
                 {"--db", uri}, {"--db=" + uri}, {"migrate", "--from", folder.File("a"), "--to", uri}}) {
            const auto [status, output] = ServerProcess::RunToEnd(arguments);
            EXPECT_EQ(status, 2) << arguments.front();
            EXPECT_NE(output.find("PGPASSFILE"), std::string::npos) << output;
            EXPECT_EQ(output.find("secret"), std::string::npos) << output;
        }
    }
}

// A relay password is as readable in the process list as a database one.
TEST(ServerStart, RefusesARelayPasswordOnTheCommandLine) {
    TempFolder folder;
    const std::string db = folder.File("s.sqlite3");
    for (const std::string url : {"smtps://game:secret@127.0.0.1:1", "smtp://game:secret@[::1]:1"}) {
        for (const auto& arguments : std::vector<std::vector<std::string>>{
                 {"--db", db, "--smtp", url}, {"--db", db, "--smtp=" + url}}) {
            const auto [status, output] = ServerProcess::RunToEnd(arguments);
            EXPECT_EQ(status, 2) << arguments.back();
            EXPECT_NE(output.find("--config"), std::string::npos) << output;
            EXPECT_EQ(output.find("secret"), std::string::npos) << output;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(db));
}

}  // namespace
}  // namespace spellspin::server::testing
