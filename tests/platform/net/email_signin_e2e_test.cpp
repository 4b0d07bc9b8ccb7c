#ifndef SPELLSPIN_NO_SERVER

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

#include "app/script/script_driver.h"
#include "platform/net/web_requests.h"
#include "server_process.h"
#include "support/temp_folder.h"

namespace spellspin::app {
namespace {

using server::testing::ServerProcess;

// The menu against a real spellspin-server on loopback: a player signs up
// by e-mail, follows the link of the confirmation mail in the server's
// outbox, verifies, signs out and signs in again with the password.
class EmailSignInEndToEndTest : public ::testing::Test {
protected:
    std::string Run(std::string_view line) {
        const ScriptDriver::Outcome outcome = driver.Run(line);
        EXPECT_FALSE(outcome.error) << line << ": " << outcome.error.value_or("");
        return outcome.output.empty() ? std::string{} : outcome.output.front();
    }

    // Runs frames until the query gives `expected`, each once the requests
    // in flight have news, since a real server's replies come when they
    // come; a whole request's time bounds a failure.
    void RunUntil(std::string_view query, std::string_view expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::string actual = Run(query);
        while (actual != expected && std::chrono::steady_clock::now() < deadline) {
            WaitForNews(deadline);
            Run("frames 1");
            actual = Run(query);
        }
        ASSERT_EQ(actual, expected) << query;
    }

    // Runs frames until every request sent has had its reply.
    void RunUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (requests().Waiting() && std::chrono::steady_clock::now() < deadline) {
            WaitForNews(deadline);
            Run("frames 1");
        }
        ASSERT_FALSE(requests().Waiting()) << "a request had no reply within 30 s";
    }

    platform::WebRequests& requests() { return driver.engine().services().Get<platform::WebRequests>(); }

    void WaitForNews(std::chrono::steady_clock::time_point deadline) {
        requests().WaitForNews(std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    }

    // The server writes the confirmation mail before it answers the sign-up.
    std::string NewestMail() {
        if (std::filesystem::exists(outbox)) {
            for (const auto& entry : std::filesystem::directory_iterator(outbox)) {
                std::ifstream in(entry.path());
                return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            }
        }
        return {};
    }

    // Signs up on a first run's menu, which then waits for the address to be
    // confirmed.
    void SignUp() {
        Run("set-int firstrun 1");
        Run("open MainMenu");
        TypeAccount(kPassword);
        Run("press signupBtnObj");
        RunUntil("active verifyBtnObj", "1");
    }

    // Follows the link in the newest mail of the outbox, as the player would.
    void ConfirmTheMailedLink() {
        const std::string mail = NewestMail();
        std::smatch link;
        ASSERT_TRUE(std::regex_search(mail, link, std::regex("/confirm_email\\?token=([0-9A-Za-z_-]+)"))) << mail;
        Run("fetch /confirm_email token " + link[1].str());
    }

    // Signs up, confirms and verifies: the menu is then signed in to the new
    // account.
    void SignUpAndConfirm() {
        SignUp();
        ASSERT_NO_FATAL_FAILURE(ConfirmTheMailedLink());
        Run("press verifyBtnObj");
        RunUntil("get-int logged_in", "1");
    }

    void TypeAccount(std::string_view password) {
        Run("call showEmailLogin");
        Run("type emailText " + std::string(kAddress));
        Run("type emailPasswordText \"" + std::string(password) + "\"");
    }

    static constexpr std::string_view kAddress = "player@example.org";
    static constexpr std::string_view kPassword = "Corr3ct horse & battery=1";

    test_support::TempFolder folder;
    std::string outbox = folder.File("outbox");
    ServerProcess server{folder.File("server.sqlite3"), {"--outbox", outbox}};
    ScriptDriver driver{WithServer(server.url())};

private:
    static DriverOptions WithServer(const std::string& url) {
        DriverOptions options;
        options.server = url;
        return options;
    }
};

TEST_F(EmailSignInEndToEndTest, SignUpConfirmTheLinkVerifyThenSignInWithThePassword) {
    SignUp();
    EXPECT_EQ(Run("text loginErrorInfo"), "please verify email");
    EXPECT_EQ(Run("text emailPasswordText"), "");

    // Not confirmed yet: verify's answer changes nothing.
    Run("press verifyBtnObj");
    ASSERT_NO_FATAL_FAILURE(RunUntilAnswered());
    EXPECT_EQ(Run("get-int logged_in"), "0");
    EXPECT_EQ(Run("active verifyBtnObj"), "1");

    ASSERT_NO_FATAL_FAILURE(ConfirmTheMailedLink());
    Run("press verifyBtnObj");
    RunUntil("get-int logged_in", "1");
    EXPECT_EQ(Run("get-text user_id"), kAddress);
    EXPECT_EQ(Run("get-text username"), kAddress);
    EXPECT_EQ(Run("text loginText"), kAddress);
    EXPECT_EQ(Run("active menuPageObject"), "1");
    RunUntil("get-text jewels", "0");

    Run("call Logout");
    Run("choose Okay");
    ASSERT_EQ(Run("get-int logged_in"), "0");
    // Log-in and sign-up come back with the next opening of the menu.
    Run("open MainMenu");

    // A wrong password is refused and marks the fields.
    TypeAccount("not the password");
    Run("press loginBtnObj");
    RunUntil("text loginErrorInfo", "password incorrect");
    EXPECT_EQ(Run("get-int logged_in"), "0");
    EXPECT_EQ(Run("text emailPasswordText"), "not the password");

    TypeAccount(kPassword);
    Run("press loginBtnObj");
    RunUntil("get-int logged_in", "1");
    EXPECT_EQ(Run("get-text user_id"), kAddress);
    EXPECT_EQ(Run("text emailPasswordText"), "");
    EXPECT_EQ(Run("active menuPageObject"), "1");
}

// A signed-in player's game, played by the bot, reaches the server's best
// score and the online score board of the menu.
TEST_F(EmailSignInEndToEndTest, AGamePlayedSignedInShowsOnTheOnlineBoard) {
    ASSERT_NO_FATAL_FAILURE(SignUpAndConfirm());
    const ScriptDriver::Outcome played = driver.Run("play-bot 1 easy");
    ASSERT_FALSE(played.error) << *played.error;
    std::smatch score;
    ASSERT_TRUE(std::regex_search(played.output.front(), score, std::regex("score ([0-9]+)"))) << played.output.front();
    ASSERT_NE(score[1].str(), "0");
    EXPECT_EQ(Run("screen"), "Game Over");

    // The game-over screen fetches the best score and, beaten, sends the new one.
    const std::string best = "fetch /user_get_score.php id " + std::string(kAddress);
    RunUntil(best, score[1].str());

    Run("open MainMenu");
    Run("call HighScoresPressed");
    Run("call OnlineClicked");
    // The board never shows an address: an account without a user name is
    // "player" and its number, the first of a fresh server's.
    RunUntil("text highScore1", "player 1: " + score[1].str());
}

}  // namespace
}  // namespace spellspin::app

#endif  // SPELLSPIN_NO_SERVER
