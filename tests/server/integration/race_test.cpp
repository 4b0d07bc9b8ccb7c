#include <future>
#include <set>
#include <thread>

#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

// Two server processes on two ports share one database, as two machines
// would; requests race across them.
class RaceTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        second_ = std::make_unique<ServerProcess>(DatabaseArguments(), std::vector<std::string>{"--outbox", OutboxPath()});
        ASSERT_NE(second_->url(), server_->url());
    }

    // Runs `request(url, i)` for i in [0, count) at once, alternating between
    // the two servers; the replies' bodies.
    std::vector<std::string> AtOnce(int count, const std::function<std::string(HttpClient&, int)>& request) {
        std::promise<void> go;
        std::shared_future<void> started = go.get_future().share();
        std::vector<std::future<std::string>> replies;
        for (int i = 0; i < count; ++i) {
            const std::string url = i % 2 == 0 ? server_->url() : second_->url();
            replies.push_back(std::async(std::launch::async, [url, i, started, &request] {
                HttpClient client(url);
                started.wait();
                return request(client, i);
            }));
        }
        go.set_value();
        std::vector<std::string> bodies;
        for (auto& reply : replies) {
            bodies.push_back(reply.get());
        }
        return bodies;
    }

    std::unique_ptr<ServerProcess> second_;
};

// Each sign-up replaces the one waiting before it and mails its own link;
// of all those links exactly one confirms the address.
TEST_P(RaceTest, ExactlyOneSignUpForAnAddressWins) {
    const auto bodies = AtOnce(10, [](HttpClient& client, int i) {
        return client.Get("/email_register_user.php", {{"email", "race@x.y"}, {"password", "pw" + std::to_string(i)}})
            .body;
    });
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "success"), 10);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 10u);
    int confirmed = 0;
    for (const std::string& mail : mails) {
        const auto start = mail.find("http");
        ASSERT_NE(start, std::string::npos);
        // Either server's link: both serve the same database.
        const std::string link = mail.substr(start, mail.find("\r\n", start) - start);
        const auto path = link.find("/confirm_email");
        ASSERT_NE(path, std::string::npos) << link;
        confirmed += Get(link.substr(path)).status == 200 ? 1 : 0;
    }
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Body("/check_email_verified.php", {{"email", "race@x.y"}}), "verified");
}

TEST_P(RaceTest, TheBestScoreIsTheHighestSent) {
    AddPlayer("fb-1");
    const auto bodies = AtOnce(24, [](HttpClient& client, int i) {
        std::string last;
        for (int j = 0; j < 10; ++j) {
            const int score = (i * 37 + j * 101) % 997 + 1;
            last = client.Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", std::to_string(score)}})
                       .body;
        }
        return last;
    });
    EXPECT_EQ(std::set<std::string>(bodies.begin(), bodies.end()), std::set<std::string>{"saved"});
    int highest = 0;
    for (int i = 0; i < 24; ++i) {
        for (int j = 0; j < 10; ++j) {
            highest = std::max(highest, (i * 37 + j * 101) % 997 + 1);
        }
    }
    EXPECT_EQ(Body("/user_get_score.php", {{"id", "fb-1"}}), std::to_string(highest));
    EXPECT_EQ(HttpClient(second_->url()).Get("/user_get_score.php?id=fb-1").body, std::to_string(highest));
}

SPELLSPIN_ON_EVERY_BACKEND(RaceTest);

}  // namespace
}  // namespace spellspin::server::testing
