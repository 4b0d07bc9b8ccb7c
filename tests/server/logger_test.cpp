/*
 * Exercises the logger on in-memory streams: the shape of its lines, what callers notice while the
 * stream under it is blocked, and the helpers that shorten or mask message texts. For the blocking
 * tests, a stream buffer parks the thread that makes the first write, the fixture waits until that
 * has happened, and the test then logs from another thread and sees whether it gets back. The
 * written text is read after the release and a flush, when no queued line is still on its way.
 */
#include "server/log/logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <sstream>

namespace spellspin::server {
namespace {

TEST(Logger, WritesOnePrefixedLinePerMessage) {
    std::ostringstream out;
    Logger log(out);
    log.Info("listening on http://127.0.0.1:8080");
    // The line break inside the message comes out as '?', so a message cannot begin a second line
    // that looks like the logger's own.
    log.Warn("forged\nspellspin-server: line");
    log.Flush();
    EXPECT_EQ(out.str(),
              "spellspin-server: listening on http://127.0.0.1:8080\n"
              "spellspin-server: warning: forged?spellspin-server: line\n");
}

// A stream whose first write waits until the test lets it through, as a
// full pipe or a busy disk would.
class HeldStream : public std::stringbuf {
public:
    std::future<void> Entered() { return entered_.get_future(); }
    void Release() {
        // A promise can be set once; a second set_value would throw. The test body and TearDown
        // both get here, so the later call must do nothing.
        if (!releasedOnce_) {
            releasedOnce_ = true;
            release_.set_value();
        }
    }

protected:
    // An ostream may reach its buffer by block or by single character, so both ways in have to
    // hold.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        Hold();
        return std::stringbuf::xsputn(text, count);
    }
    int_type overflow(int_type c) override {
        Hold();
        return std::stringbuf::overflow(c);
    }

private:
    void Hold() {
        if (!held_) {
            // Set before the wait, so later writes pass straight through and entered_ is not set
            // twice.
            held_ = true;
            entered_.set_value();
            released_.wait();
        }
    }

    bool held_ = false;
    bool releasedOnce_ = false;
    std::promise<void> entered_;
    std::promise<void> release_;
    // Taken from release_, which must therefore be declared above it.
    std::shared_future<void> released_ = release_.get_future().share();
};

// A logger whose writer is stuck on its first line ("first") until Release().
class StuckLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto entered = held_.Entered();
        first_ = std::async(std::launch::async, [this] { log_.Info("first"); });
        // Without this wait a test could log before the writer is stuck and pass without proving
        // anything.
        ASSERT_EQ(entered.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    }
    void TearDown() override { held_.Release(); }

    // Whether `logging` returns while the writer is stuck.
    bool ReturnsMeanwhile(std::function<void()> logging) {
        auto done = std::async(std::launch::async, std::move(logging));
        const bool returned = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        // Released before the wait below, so a call that was held up can end: the test then fails
        // instead of hanging.
        held_.Release();
        done.wait();
        log_.Flush();
        return returned;
    }

    HeldStream held_;
    std::ostream out_{&held_};
    Logger log_{out_};
    // Declared last and so destroyed first: the future of std::async waits in its destructor for
    // the task, which still uses log_.
    std::future<void> first_;
};

TEST_F(StuckLogTest, AStuckLogHoldsUpNoCaller) {
    EXPECT_TRUE(ReturnsMeanwhile([this] { log_.Info("second"); }));
    EXPECT_EQ(held_.str(), "spellspin-server: first\nspellspin-server: second\n");
}

TEST_F(StuckLogTest, WhatCannotBeWrittenInTimeIsDroppedAndCounted) {
    EXPECT_TRUE(ReturnsMeanwhile([this] {
        const std::string line(1000, 'x');
        for (int i = 0; i < 5000; ++i) {
            log_.Info(line);
        }
    }));
    const std::string text = held_.str();
    const auto lines = std::count(text.begin(), text.end(), '\n');
    // Some lines must be lost, yet a backlog of more than a thousand must survive. With 1500 lines
    // in the text, 1498 are kept messages and the last line must report 3502 dropped.
    EXPECT_LT(lines, 5000);
    EXPECT_GT(lines, 1000);
    // Written: "first", the lines kept, and the count of the others.
    const auto dropped = std::to_string(5000 - (lines - 2)) + " log line(s) dropped";
    EXPECT_TRUE(text.ends_with("spellspin-server: warning: " + dropped + " while the log could not keep up\n"))
        << text.substr(text.size() - 200);
}

TEST(Logger, LogSafeCutsLongTexts) {
    EXPECT_EQ(LogSafe("abcdef", 3), "abc…");
    EXPECT_EQ(LogSafe("a\tb"), "a?b");
}

TEST(Logger, LibraryMessagesLoseTheirQueries) {
    // The query goes, up to the closing quote; the text after it stays.
    EXPECT_EQ(WithoutQueries("Failed to send the response headers for the request for `/email_login_user.php"
                             "?email=a@b&password=secret'. Error: reset"),
              "Failed to send the response headers for the request for `/email_login_user.php?…'. Error: reset");
    EXPECT_EQ(WithoutQueries("no query here"), "no query here");
    EXPECT_EQ(WithoutQueries("/a?x=1 /b?y=2"), "/a?… /b?…");
}

}  // namespace
}  // namespace spellspin::server
