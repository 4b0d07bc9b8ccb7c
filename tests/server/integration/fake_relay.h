#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace spellspin::server::testing {

// Just enough of an SMTP relay on a loopback port to take one message and
// keep it for the test to read.
class FakeRelay {
public:
    enum class Opens { Now, Later };
    // On any free port. A relay that opens later holds its port from the
    // start, so nothing else can take it, but refuses connections until
    // Open(): a relay that is away and comes back.
    explicit FakeRelay(Opens opens = Opens::Now);
    void Open();
    ~FakeRelay();
    FakeRelay(const FakeRelay&) = delete;
    FakeRelay& operator=(const FakeRelay&) = delete;

    std::string url() const { return "smtp://127.0.0.1:" + std::to_string(port_); }
    // The recipients and the message text, once one has come (empty after a time-out).
    std::string WaitForMessage();
    std::string recipient();

private:
    void Serve();
    bool ReadLine(int fd, std::string& line);
    void Say(int fd, const std::string& line);

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable done_;
    std::string recipient_;
    std::string message_;
    bool finished_ = false;
    std::string buffer_;
    std::thread thread_;
};

}  // namespace spellspin::server::testing
