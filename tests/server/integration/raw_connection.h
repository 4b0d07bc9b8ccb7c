#pragma once

#include <chrono>
#include <string>

namespace spellspin::server::testing {

// A plain TCP connection to a server on loopback, for what an HTTP client
// would not send: trickled, cut or garbled requests.
class RawConnection {
public:
    // `from`: the loopback address to connect from (any of 127.0.0.0/8), as
    // a client on another machine would have its own.
    explicit RawConnection(const std::string& url, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // False once the server has closed its side.
    bool Send(const std::string& bytes);
    // What arrives until the server closes or `wait` passes without a byte;
    // `closed` says which.
    std::string Receive(std::chrono::milliseconds wait, bool* closed = nullptr);
    // What arrives until it holds `end` (a reply's head on a connection kept
    // open), the server closes or `limit` passes.
    std::string ReceiveUntil(const std::string& end, std::chrono::milliseconds limit);

private:
    int fd_ = -1;
};

}  // namespace spellspin::server::testing
