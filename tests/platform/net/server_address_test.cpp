/*
 * Checks the rule for which server addresses a request may go to, and how an address is split for
 * messages and listings. RefusalOf gives a reason or nothing, and TargetOf gives what follows the
 * server's name and port. These are plain functions of the text, so the tests need no fixture and
 * no network.
 */
#include <gtest/gtest.h>

#include "platform/net/server_address.h"

namespace spellspin::platform {
namespace {

// One address, and whether RefusalOf lets it through by returning nothing.
struct AddressCase {
    const char* url;
    bool sent;
};

TEST(ServerAddress, OnlyHttpsOrPlainHttpToThisMachineIsSent) {
    // The host decides, not the look of the text: what stands before an @ is user information, and
    // a # ends the host part. A loopback number needs exactly four parts, and a leading zero as in
    // 0127 is refused. Scheme and host ignore case.
    const AddressCase cases[] = {
        {"https://game.example/user_get_jewels.php?id=1", true},
        {"HTTPS://Game.Example", true},
        {"http://127.0.0.1:8080/get_scores.php", true},
        {"http://127.45.0.9/x", true},
        {"http://127.255.255.255/x", true},
        // Each part is a byte: one past 255 is no address at all.
        {"http://127.0.0.256/x", false},
        {"http://127.256.0.1/x", false},
        {"http://127.0.0/x", false},
        {"http://127.0.0.1.1/x", false},
        {"http://localhost:9000/x", true},
        {"http://LOCALHOST/x", true},
        {"http://[::1]:8080/x", true},
        {"http://game.example/x", false},
        {"http://10.0.0.1/x", false},
        {"http://128.0.0.1/x", false},
        {"http://0127.0.0.1/x", false},
        {"http://127.0.0.1.evil.example/x", false},
        {"http://127.0.0.1@evil.example/x", false},
        {"http://evil.example#@127.0.0.1/x", false},
        {"http://evil.example\\@127.0.0.1/x", false},
        {"http://localhost.evil.example/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1:8080/x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!RefusalOf(c.url).has_value(), c.sent) << c.url;
    }
}

// The refusal is a text meant for the log, so it may hold the scheme and host but nothing from the
// path on.
TEST(ServerAddress, TheRefusalNamesTheServerButNotThePathOrQuery) {
    const auto refusal = RefusalOf("http://game.example/email_login_user.php?email=a%40b&password=hunter2");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("http://game.example"), std::string::npos);
    EXPECT_EQ(refusal->find("email_login"), std::string::npos);
    EXPECT_EQ(refusal->find("hunter2"), std::string::npos);
}

TEST(ServerAddress, TheTargetIsThePathAndQueryAsSent) {
    // The port goes with the server's name, and the query keeps its escapes: %20 stays as it is.
    // An address with no path gives "/".
    EXPECT_EQ(TargetOf("https://game.example:8443/a.php?x=%20&y=1"), "/a.php?x=%20&y=1");
    EXPECT_EQ(TargetOf("https://game.example"), "/");
}

}  // namespace
}  // namespace spellspin::platform
