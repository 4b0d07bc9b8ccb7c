#include "server/http/connection_watch.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <set>

#include "server/app/open_files.h"

namespace spellspin::server {
namespace {

using namespace std::chrono_literals;

// Each connection is one end of a socket pair; the other end tells whether
// the watch shut it down.
class ConnectionWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& pair : sockets_) {
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
        }
    }
    void TearDown() override {
        for (auto& pair : sockets_) {
            close(pair[0]);
            close(pair[1]);
        }
    }

    std::size_t Open(int i, std::chrono::milliseconds at) { return watch_.Opened(&sockets_[i], sockets_[i][0], start_ + at); }

    std::set<int> Ended() {
        std::set<int> ended;
        for (int i = 0; i < static_cast<int>(sockets_.size()); ++i) {
            char byte = 0;
            if (recv(sockets_[i][1], &byte, 1, MSG_DONTWAIT) == 0) {
                ended.insert(i);
            }
        }
        return ended;
    }

    std::array<std::array<int, 2>, 20> sockets_{};
    ConnectionWatch::Clock::time_point start_ = ConnectionWatch::Clock::now();
    ConnectionWatch watch_{10s, 20};  // room runs short at 18 open, and 17 are kept
};

TEST_F(ConnectionWatchTest, WhenConnectionsRunShortTheLongestWaitingAreEndedFirst) {
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(Open(i, std::chrono::milliseconds(i)), 0u) << i;
    }
    watch_.RequestArrived(&sockets_[3]);       // being answered: never ended for room
    watch_.Replied(&sockets_[0], start_ + 100ms);  // answered, waiting again since just now
    EXPECT_EQ(Open(17, 17ms), 1u);
    EXPECT_EQ(Ended(), (std::set<int>{1}));
    EXPECT_EQ(Open(18, 18ms), 1u);
    EXPECT_EQ(Open(19, 19ms), 1u);
    EXPECT_EQ(Ended(), (std::set<int>{1, 2, 4}));
    // The library closes what was ended; that frees no room twice.
    watch_.Closed(&sockets_[1]);
    watch_.Closed(&sockets_[2]);
    watch_.Closed(&sockets_[4]);
    watch_.Closed(&sockets_[19]);
    EXPECT_EQ(Open(19, 30ms), 0u);
    EXPECT_EQ(Ended(), (std::set<int>{1, 2, 4}));
}

TEST_F(ConnectionWatchTest, WithoutALimitNothingIsEndedForRoom) {
    ConnectionWatch unlimited(10s);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(unlimited.Opened(&sockets_[i], sockets_[i][0], start_), 0u);
    }
    EXPECT_TRUE(Ended().empty());
}

TEST(OpenFiles, ConnectionsLeaveRoomForTheServersOwnFiles) {
    EXPECT_EQ(ConnectionsWithin(1024, 4), 1024u - 64 - 16);
    EXPECT_EQ(ConnectionsWithin(1u << 20, 4), kMostConnections);
    EXPECT_EQ(ConnectionsWithin(10, 16), 1u);
}

}  // namespace
}  // namespace spellspin::server
