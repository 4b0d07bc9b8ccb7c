/*
 * Drives the router with hand-made requests and checks the status of each reply and what reaches
 * the log when a handler throws. A handler answers at once or returns deferred work with a finish
 * step; the fixture runs that step itself, so both kinds look alike to the tests. Failures go
 * through a throttle that merges repeats before the logger sees them.
 */
#include "server/protocol/router.h"

#include <gtest/gtest.h>

#include <sstream>

#include "server/store/database.h"

namespace spellspin::server {
namespace {

class RouterTest : public ::testing::Test {
protected:
    Reply Ask(std::string_view method, std::string_view path) {
        const Request request{method, path, query_, "127.0.0.1", 0};
        Outcome outcome = router_.Handle(request);
        if (auto* deferred = std::get_if<Deferred>(&outcome)) {
            // Finish is called directly; the function stored ahead of it is not run by this
            // helper.
            return deferred->finish();
        }
        return std::get<Reply>(outcome);
    }

    // What was logged, once the counted lines are out.
    std::string Logged() {
        // The latest possible time makes any waiting period count as over. The throttle goes
        // first, because it hands its lines to the logger that is flushed next.
        throttle_.Flush(LogThrottle::Clock::time_point::max());
        log_.Flush();
        return logged_.str();
    }

    // The order matters: the logger, the throttle and the router are each built on the member
    // above.
    std::ostringstream logged_;
    Logger log_{logged_};
    LogThrottle throttle_{log_};
    Router router_{throttle_};
    // Carries a password so that a test can search the log for it.
    Query query_ = Query::Parse("password=hunter2");
};

TEST_F(RouterTest, UnknownPathsAndMethodsAreRefused) {
    router_.Add("/known.php", [](const Request&) -> Outcome { return Reply{200, "yes"}; });
    EXPECT_EQ(Ask("GET", "/known.php").body, "yes");
    EXPECT_EQ(Ask("GET", "/unknown.php").status, 404u);
    // Paths match exactly: a trailing slash or another case makes a different, unknown path.
    EXPECT_EQ(Ask("GET", "/known.php/").status, 404u);
    EXPECT_EQ(Ask("GET", "/KNOWN.php").status, 404u);
    EXPECT_EQ(Ask("POST", "/known.php").status, 405u);
    // HEAD is not answered as a GET would be.
    EXPECT_EQ(Ask("HEAD", "/known.php").status, 405u);
}

TEST_F(RouterTest, AFailingHandlerBecomesAServerErrorWithOneLogLine) {
    router_.Add("/broken.php", [](const Request&) -> Outcome { throw DatabaseError("disk I/O error"); });
    const Reply reply = Ask("GET", "/broken.php");
    EXPECT_EQ(reply.status, 500u);
    // A single failure is logged without a count, unlike the repeated one below.
    EXPECT_EQ(Logged(), "spellspin-server: error: /broken.php: disk I/O error\n");
}

TEST_F(RouterTest, ManyFailuresAtOnceAreOneCountedLine) {
    router_.Add("/down.php", [](const Request&) -> Outcome {
        // The second argument, true, is what turns the reply from 500 into 503.
        throw DatabaseError("the PostgreSQL server is not answering", true);
    });
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Ask("GET", "/down.php").status, 503u);
    }
    EXPECT_EQ(Logged(), "spellspin-server: error: /down.php: the PostgreSQL server is not answering (1000 times)\n");
}

TEST_F(RouterTest, ADatabaseHeldTooLongByAnotherProcessIsBusy) {
    router_.Add("/locked.php", [](const Request&) -> Outcome { throw DatabaseError("database is locked", true); });
    EXPECT_EQ(Ask("GET", "/locked.php").status, 503u);
}

TEST_F(RouterTest, AFailingFinishIsCaughtToo) {
    router_.Add("/later.php", [](const Request&) -> Outcome {
        return Deferred{[](std::function<void()>) { return std::optional<Reply>(); },
                        []() -> Reply { throw DatabaseError("disk full"); }};
    });
    EXPECT_EQ(Ask("GET", "/later.php").status, 500u);
    EXPECT_EQ(Logged().find("hunter2"), std::string::npos);
}

}  // namespace
}  // namespace spellspin::server
