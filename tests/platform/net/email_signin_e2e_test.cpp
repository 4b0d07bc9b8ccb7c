#ifndef SPELLSPIN_NO_SERVER

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <thread>

#include "app/script/script_driver.h"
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

    // Runs frames until the query gives `expected` or a whole request's time
    // has passed, since a real server's replies come when they come.
    void RunUntil(std::string_view query, std::string_view expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::string actual = Run(query);
        while (actual != expected && std::chrono::steady_clock::now() < deadline) {
            Run("frames 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            actual = Run(query);
        }
        ASSERT_EQ(actual, expected) << query;
    }

    void RunFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            Run("frames 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string NewestMail() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(outbox)) {
                for (const auto& entry : std::filesystem::directory_iterator(outbox)) {
                    std::ifstream in(entry.path());
                    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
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
    Run("set-int firstrun 1");
    Run("open MainMenu");
    TypeAccount(kPassword);
    Run("press signupBtnObj");
    RunUntil("active verifyBtnObj", "1");
    EXPECT_EQ(Run("text loginErrorInfo"), "please verify email");
    EXPECT_EQ(Run("text emailPasswordText"), "");

    // Not confirmed yet: verify changes nothing, however long the reply takes.
    Run("press verifyBtnObj");
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Run("get-int logged_in"), "0");
    EXPECT_EQ(Run("active verifyBtnObj"), "1");

    const std::string mail = NewestMail();
    std::smatch link;
    ASSERT_TRUE(std::regex_search(mail, link, std::regex("/confirm_email\\?token=([0-9A-Za-z_-]+)"))) << mail;
    Run("fetch /confirm_email token " + link[1].str());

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

    TypeAccount(kPassword);
    Run("press loginBtnObj");
    RunUntil("get-int logged_in", "1");
    EXPECT_EQ(Run("get-text user_id"), kAddress);
    EXPECT_EQ(Run("text emailPasswordText"), "");
    EXPECT_EQ(Run("active menuPageObject"), "1");
}

}  // namespace
}  // namespace spellspin::app

#endif  // SPELLSPIN_NO_SERVER
