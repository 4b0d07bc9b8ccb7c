#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "raw_connection.h"
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using namespace std::chrono_literals;

// What a hostile client tries: on the HTTP front, which is the same for both
// back ends, and against the counts kept in the database, on each.
using HttpAbuseTest = ServerTest;
using AttemptBurstTest = ServerTest;

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// "200 ×10, 429 ×50": what a burst was answered, for a failure's message.
std::string Tally(std::vector<long> statuses) {
    std::sort(statuses.begin(), statuses.end());
    std::string tally;
    for (auto at = statuses.begin(); at != statuses.end();) {
        const auto end = std::upper_bound(at, statuses.end(), *at);
        tally += (tally.empty() ? "" : ", ") + std::to_string(*at) + " x" + std::to_string(end - at);
        at = end;
    }
    return tally;
}

// A request that ends the connection once it is answered, so that the reply
// is whole when the server closes: its end is the server's own signal.
constexpr char kLastRequestRest[] = "nobody HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

// When the server closed each connection, from `opened`, watching them all
// at once; nothing for one still open after `limit`. A byte that comes is a
// failure of its own: these connections are never answered.
std::vector<std::optional<std::chrono::milliseconds>> ClosingTimes(
    const std::vector<std::unique_ptr<RawConnection>>& connections, std::chrono::steady_clock::time_point opened,
    std::chrono::milliseconds limit) {
    std::vector<std::optional<std::chrono::milliseconds>> closed(connections.size());
    const auto until = opened + limit;
    for (;;) {
        std::vector<pollfd> open;
        std::vector<std::size_t> which;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (!closed[i]) {
                open.push_back({connections[i]->fd(), POLLIN, 0});
                which.push_back(i);
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (open.empty() || left.count() <= 0 || poll(open.data(), open.size(), static_cast<int>(left.count())) <= 0) {
            return closed;
        }
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t k = 0; k < open.size(); ++k) {
            char byte = 0;
            if (open[k].revents != 0) {
                EXPECT_LE(recv(open[k].fd, &byte, 1, 0), 0) << "connection " << which[k] << " was answered";
                closed[which[k]] = std::chrono::duration_cast<std::chrono::milliseconds>(now - opened);
            }
        }
    }
}

// How many warnings the output tells of, a counted line as many as it says:
// "... (180 times)" is 180.
int CountedWarnings(const std::string& output) {
    int total = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": warning: ") == std::string::npos) {
            continue;
        }
        const std::size_t open = line.rfind(" (");
        total += line.ends_with(" times)") && open != std::string::npos ? std::stoi(line.substr(open + 2)) : 1;
    }
    return total;
}

// `count` requests at once, each on its own connection; the replies' statuses.
std::vector<long> AtOnce(const std::string& url, const std::vector<std::string>& targets) {
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    std::vector<std::future<long>> replies;
    for (const auto& target : targets) {
        replies.push_back(std::async(std::launch::async, [&url, target, started] {
            HttpClient client(url);
            started.wait();
            return client.Get(target).status;
        }));
    }
    go.set_value();
    std::vector<long> statuses;
    for (auto& reply : replies) {
        statuses.push_back(reply.get());
    }
    return statuses;
}

TEST_P(HttpAbuseTest, ATrickledRequestIsClosedAtTheRequestTimeWhateverArrives) {
    Start({"--request-timeout", "2", "--connection-timeout", "60"});
    RawConnection trickle(server_->url());
    const std::string request = "GET /user_get_jewels.php?id=fb-1 HTTP/1.1\r\nHost: x\r\nX-Pad: " +
                                std::string(200, 'p') + "\r\n\r\n";
    const auto started = std::chrono::steady_clock::now();
    bool closed = false;
    std::string answer;
    for (char byte : request) {
        if (!trickle.Send(std::string(1, byte))) {
            closed = true;
            break;
        }
        answer = trickle.Receive(200ms, &closed);
        if (closed) {
            break;
        }
    }
    const auto lasted = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer, "");
    EXPECT_GE(lasted, 2s);
    EXPECT_LT(lasted, 5s);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", "nobody"}}).status, 404);
}

// Five connections from one address against a limit of four. The server's
// threads take connections in parallel, so which one is refused is not fixed,
// only that one is, at once; the other four are closed once the request time
// is up, and not before.
TEST_P(HttpAbuseTest, OneAddressHoldsNoMoreSlotsThanItsLimitAndOnlyForTheRequestTime) {
    Start({"--request-timeout", "3", "--per-ip-limit", "4"});
    const auto opened = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawConnection>> tries;
    for (int i = 0; i < 5; ++i) {
        tries.push_back(std::make_unique<RawConnection>(server_->url()));
        tries.back()->Send("G");
    }
    const auto closed = ClosingTimes(tries, opened, 10s);
    int refused = 0;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        ASSERT_TRUE(closed[i].has_value()) << "connection " << i << " was held past the request time";
        if (*closed[i] < 1500ms) {
            ++refused;
        } else {
            EXPECT_GE(*closed[i], 3s) << "connection " << i << " was closed before the request time";
        }
    }
    EXPECT_EQ(refused, 1);
    // The server counts a slot free once it has cleaned the connection up,
    // a moment after the client sees it closed: each try goes as soon as the
    // last one is refused.
    long status = 0;
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (status != 404 && std::chrono::steady_clock::now() < until) {
        status = HttpClient(server_->url()).Get("/user_get_jewels.php?id=nobody").status;
    }
    EXPECT_EQ(status, 404);
}

// Many addresses, each within its limit, open connections and never finish
// their requests. When connections run short the oldest of them are closed,
// so a player from another address is answered every time.
TEST_P(HttpAbuseTest, TricklingConnectionsFromManyAddressesNeverKeepAPlayerOut) {
    Start({"--max-connections", "200", "--per-ip-limit", "32"});
    std::vector<std::unique_ptr<RawConnection>> trickles;
    for (int address = 2; address < 12; ++address) {
        for (int i = 0; i < 30; ++i) {
            trickles.push_back(std::make_unique<RawConnection>(server_->url(), "127.0.0." + std::to_string(address)));
            ASSERT_TRUE(trickles.back()->connected());
            trickles.back()->Send("GET /user_get_jewels.php?id=");
        }
    }
    std::vector<double> milliseconds;
    for (int i = 0; i < 100; ++i) {
        const auto start = std::chrono::steady_clock::now();
        HttpClient player(server_->url());
        EXPECT_EQ(player.Get("/user_get_jewels.php?id=nobody").status, 404) << i;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The attack keeps up its numbers, from more addresses.
        trickles.push_back(std::make_unique<RawConnection>(server_->url(), "127.0.0." + std::to_string(12 + i / 25)));
        trickles.back()->Send("GET /user_get_jewels.php?id=");
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::cout << "player under 300 trickling connections: p50 " << milliseconds[50] << " ms, p99 " << milliseconds[98]
              << " ms\n";
    bool closed = false;
    trickles.front()->Receive(2s, &closed);
    EXPECT_TRUE(closed) << "the oldest trickling connection was left open";
    // The newest one is still there to finish its request and be answered.
    trickles.back()->Send(kLastRequestRest);
    EXPECT_THAT(trickles.back()->Receive(10s), ::testing::StartsWith("HTTP/1.1 404"))
        << "the newest trickling connection was closed before older ones";
    // The counted warning comes out within a second or so.
    EXPECT_TRUE(server_->WaitForOutput("connections ran short", 5s)) << server_->Output();
}

// Started with the usual soft limit of open files, the server raises it and
// keeps far more connections open than that limit would have let it.
TEST_P(HttpAbuseTest, TheOpenFileLimitIsRaisedAndTheConnectionsSizedFromIt) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 1024) {
        GTEST_SKIP() << "this machine allows " << saved.rlim_max << " open files, too few to tell";
    }
    rlimit low = saved;
    low.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    Start({"--per-ip-limit", "0"});
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    std::vector<std::unique_ptr<RawConnection>> waiting;
    for (int i = 0; i < 500; ++i) {
        waiting.push_back(std::make_unique<RawConnection>(server_->url()));
        ASSERT_TRUE(waiting.back()->connected()) << i;
        waiting.back()->Send("GET /user_get_jewels.php?id=");
    }
    EXPECT_EQ(HttpClient(server_->url()).Get("/user_get_jewels.php?id=nobody").status, 404);
    waiting.front()->Send(kLastRequestRest);
    EXPECT_THAT(waiting.front()->Receive(10s), ::testing::StartsWith("HTTP/1.1 404"))
        << "the server ran short of connections: its open-file limit was not raised";
    EXPECT_EQ(server_->Output().find("ran short"), std::string::npos) << server_->Output();
}

TEST_P(HttpAbuseTest, AFloodOfRefusedConnectionsWritesAFewCountedLines) {
    Start({"--per-ip-limit", "1"});
    // The holder is answered, and so has its slot, before the flood comes, or
    // the server's threads could give the slot to one of the flood instead. Its
    // connection stays open for the next request and keeps the slot.
    RawConnection holder(server_->url());
    holder.Send("GET /user_get_jewels.php?id=nobody HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_THAT(holder.ReceiveUntil("\r\n\r\n", 10s), ::testing::StartsWith("HTTP/1.1 404"));
    constexpr int kFlood = 2000;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kFlood; ++i) {
        RawConnection refused(server_->url());
    }
    // Counted once a second: the flood is all told once its lines add up.
    EXPECT_TRUE(server_->WaitForOutput([](const std::string& output) { return CountedWarnings(output) >= kFlood; }, 30s))
        << server_->Output();
    const std::string output = server_->Output();
    // Told over a second or so on a quiet machine, longer on a loaded one:
    // besides the listening line, a line for each second, and one to spare.
    const auto told = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    EXPECT_LE(Lines(output) - 1, 2 + told.count()) << "told over " << told.count() << " s\n" << output;
    EXPECT_NE(output.find(" times)"), std::string::npos) << output;
}

TEST_P(HttpAbuseTest, ANulByteInTheRequestLineIsRefusedAndChangesNothing) {
    AddPlayer("fb-1");
    ASSERT_EQ(Body("/user_update_jewels.php", {{"user_id", "fb-1"}, {"jewels", "5"}}), "saved");
    RawConnection cut(server_->url());
    constexpr char kCut[] = "GET /user_update_jewels.php?user_id=fb-1&jewels=11\0&jewels=99 HTTP/1.1\r\nHost: x\r\n\r\n";
    cut.Send(std::string(kCut, sizeof kCut - 1));
    const std::string answer = cut.Receive(2s);
    EXPECT_FALSE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_EQ(Body("/user_get_jewels.php", {{"id", "fb-1"}}), "5");
}

TEST_P(HttpAbuseTest, TheAllowHeaderNamesOnlyWhatIsServed) {
    RawConnection other(server_->url());
    other.Send("HEAD /user_get_jewels.php?id=x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string answer = other.Receive(2s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 405")) << answer;
    EXPECT_NE(answer.find("Allow: GET\r\n"), std::string::npos) << answer;
}

TEST_P(AttemptBurstTest, WrongPasswordsAtOnceGetNoMoreHashesThanTheLimit) {
    Start({"--hash-passes", "2", "--hash-memory-kib", "32768", "--per-ip-limit", "0"});
    ASSERT_EQ(Body("/email_register_user.php", {{"email", "ann@x.y"}, {"password", "right"}}), "success");
    client_->Get(Target(LastLink()));
    std::vector<std::string> guesses;
    for (int i = 0; i < 40; ++i) {
        guesses.push_back(WithQuery("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "guess" + std::to_string(i)}}));
    }
    const auto statuses = AtOnce(server_->url(), guesses);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 403), 5);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), 35);
    EXPECT_EQ(Get("/email_login_user.php", {{"email", "ann@x.y"}, {"password", "right"}}).status, 429);
}

// The count is taken before the hash: with one hashing thread and room for
// ten waiting, the ten sign-ups the limit lets through all fit, and the other
// fifty are refused as too many, not as busy. Counted after the hash, all
// sixty would queue for it and most would be turned away busy.
TEST_P(AttemptBurstTest, SignUpsAtOnceFromOneAddressMakeNoMoreThanTheLimit) {
    Start({"--hash-passes", "2", "--hash-memory-kib", "32768", "--per-ip-limit", "0", "--hash-threads", "1",
           "--hash-queue", "10"});
    std::vector<std::string> signUps;
    for (int i = 0; i < 60; ++i) {
        signUps.push_back(WithQuery("/email_register_user.php", {{"email", "p" + std::to_string(i) + "@x.y"}, {"password", "pw"}}));
    }
    const auto statuses = AtOnce(server_->url(), signUps);
    const auto made = std::count(statuses.begin(), statuses.end(), 200);
    const auto refused = std::count(statuses.begin(), statuses.end(), 429);
    // The burst is the first use of most request threads' connections, and
    // on a machine loaded enough one of them can find PostgreSQL slower than
    // the answer time; the server then answers busy until the database is
    // back, as it should, and says so. That is no hash queue turning counted
    // sign-ups away, so only then is a busy reply no failure here, and the
    // limit must still hold. Stopped, the server has written all it logged.
    server_->Stop();
    const std::string output = server_->Output();
    const bool stalled = output.find("is not answering") != std::string::npos;
    if (stalled) {
        EXPECT_LE(made, 10) << Tally(statuses);
        EXPECT_LE(refused, 50) << Tally(statuses);
        EXPECT_EQ(made + refused + std::count(statuses.begin(), statuses.end(), 503), 60) << Tally(statuses);
        std::cout << "the database stalled during the burst: " << Tally(statuses) << "\n";
    } else {
        EXPECT_EQ(made, 10) << Tally(statuses) << "\n" << output;
        EXPECT_EQ(refused, 50) << Tally(statuses);
    }
    EXPECT_EQ(Mails().size(), static_cast<std::size_t>(made));
}

TEST_P(AttemptBurstTest, RegistrationsFromOneAddressAreLimitedAcrossKinds) {
    std::vector<std::string> registrations;
    for (int i = 0; i < 30; ++i) {
        const std::string path = i % 2 == 0 ? "/fb_register_user.php" : "/apple_register_user.php";
        registrations.push_back(WithQuery(path, {{"id", "key-" + std::to_string(i)}, {"username", "n"}}));
    }
    const auto statuses = AtOnce(server_->url(), registrations);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 10);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), 20);
    // Renaming an account made before is no new registration.
    const auto made = std::find(statuses.begin(), statuses.end(), 200) - statuses.begin();
    if (made % 2 == 0) {
        EXPECT_NE(Get("/fb_register_user.php", {{"id", "key-" + std::to_string(made)}, {"username", "m"}}).status, 429);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, HttpAbuseTest, ::testing::Values(Backend::Sqlite), BackendName);
SPELLSPIN_ON_EVERY_BACKEND(AttemptBurstTest);

}  // namespace
}  // namespace spellspin::server::testing
