#include "server/log/logger.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spellspin::server {
namespace {

TEST(Logger, WritesOnePrefixedLinePerMessage) {
    std::ostringstream out;
    Logger log(out);
    log.Info("listening on http://127.0.0.1:8080");
    log.Warn("forged\nspellspin-server: line");
    EXPECT_EQ(out.str(),
              "spellspin-server: listening on http://127.0.0.1:8080\n"
              "spellspin-server: warning: forged?spellspin-server: line\n");
}

TEST(Logger, LogSafeCutsLongTexts) {
    EXPECT_EQ(LogSafe("abcdef", 3), "abc…");
    EXPECT_EQ(LogSafe("a\tb"), "a?b");
}

TEST(Logger, LibraryMessagesLoseTheirQueries) {
    EXPECT_EQ(WithoutQueries("Failed to send the response headers for the request for `/email_login_user.php"
                             "?email=a@b&password=secret'. Error: reset"),
              "Failed to send the response headers for the request for `/email_login_user.php?…'. Error: reset");
    EXPECT_EQ(WithoutQueries("no query here"), "no query here");
    EXPECT_EQ(WithoutQueries("/a?x=1 /b?y=2"), "/a?… /b?…");
}

}  // namespace
}  // namespace spellspin::server
