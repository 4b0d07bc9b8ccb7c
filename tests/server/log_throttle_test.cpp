/*
 * Checks that repeated warnings are counted and written as single lines at most once per interval.
 * Warn only counts, Flush hands the counts to the logger, and the logger's own Flush comes before
 * each look at the text. Flush is given its time, so the tests step through seconds without
 * sleeping.
 */
#include "server/log/log_throttle.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spellspin::server {
namespace {

using namespace std::chrono_literals;

class LogThrottleTest : public ::testing::Test {
protected:
    // The order matters: each of the first three is built from the one before it.
    std::ostringstream out_;
    Logger log_{out_};
    LogThrottle throttle_{log_, 1s};
    LogThrottle::Clock::time_point start_ = LogThrottle::Clock::now();
};

TEST_F(LogThrottleTest, AFloodBecomesOneCountedLineASecond) {
    for (int i = 0; i < 100000; ++i) {
        throttle_.Warn("http: refused");
    }
    throttle_.Flush(start_);
    throttle_.Warn("http: refused");
    // Half a second after the last write is too early, so the new warning stays counted until the
    // flush at one second. A count of one is written without a number.
    throttle_.Flush(start_ + 500ms);
    log_.Flush();
    EXPECT_EQ(out_.str(), "spellspin-server: warning: http: refused (100000 times)\n");
    throttle_.Flush(start_ + 1s);
    log_.Flush();
    EXPECT_EQ(out_.str(), "spellspin-server: warning: http: refused (100000 times)\n"
                          "spellspin-server: warning: http: refused\n");
}

TEST_F(LogThrottleTest, KindsPastTheBoundAreCountedTogether) {
    for (int i = 0; i < 1000; ++i) {
        throttle_.Warn("message " + std::to_string(i));
    }
    throttle_.Flush(start_);
    log_.Flush();
    const std::string text = out_.str();
    // 32 messages get lines of their own and one line sums up the rest: 1000 - 32 = 968.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
    EXPECT_NE(text.find("other messages (968 times)"), std::string::npos) << text;
}

TEST_F(LogThrottleTest, NothingCountedWritesNothing) {
    // Ten seconds is well past the interval, so it is the lack of counts that keeps the log empty,
    // not the timing.
    throttle_.Flush(start_ + 10s);
    log_.Flush();
    EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace spellspin::server
