#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/request_url.h"
#include "platform/log/log.h"
#include "platform/net/curl_web_requests.h"
#include "request_owner.h"

namespace spellspin::platform {
namespace {

using testing::RequestOwner;

// Nothing listens on the discard port of this machine, so each request fails
// at once; what matters is what stays behind once it has gone out.
class SentRequestsTest : public ::testing::Test {
protected:
    SentRequestsTest() { log.SetEcho(false); }
    ~SentRequestsTest() override { requests.CancelOwner(owner); }

    void SendLogin() {
        requests.Get(owner, "http://127.0.0.1:9" + contracts::RequestTarget(contracts::kEmailLogin, {"a@b.org", "hunter2"}),
                     [](const std::string&) {});
    }

    Log log;
    CurlWebRequests requests{log};
    RequestOwner owner;
};

TEST_F(SentRequestsTest, TheGameKeepsNoQueryItHasSent) {
    SendLogin();
    EXPECT_TRUE(requests.DrainSent().empty());
}

TEST_F(SentRequestsTest, QueriesAreKeptOnlyOnceTheDriverAsks) {
    SendLogin();
    requests.KeepSent();
    SendLogin();
    EXPECT_EQ(requests.DrainSent(),
              (std::vector<std::string>{"/email_login_user.php?email=a%40b.org&password=hunter2"}));
}

}  // namespace
}  // namespace spellspin::platform
