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
    // On `port`, or on any free one.
    explicit FakeRelay(int port = 0);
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
