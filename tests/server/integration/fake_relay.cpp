/*
 * Plays the server's side of one SMTP conversation on a loopback port. The constructor binds the
 * port, and Open starts listening and runs Serve on its own thread. Serve takes a single
 * connection, gathers the recipient and message in local variables, and publishes them under the
 * mutex together with finished_, which WaitForMessage waits for.
 */
#include "fake_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace spellspin::server::testing {

FakeRelay::FakeRelay(Opens opens) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listener_);
        throw std::runtime_error("the fake relay cannot bind a port");
    }
    // The port was left at zero, so the system picked a free one; this reads back which.
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (opens == Opens::Now) {
        Open();
    }
}

void FakeRelay::Open() {
    if (listen(listener_, 4) != 0) {
        throw std::runtime_error("the fake relay cannot listen");
    }
    // Started only after listen, since Serve waits on the listener. Open may run once: assigning
    // over a joinable std::thread ends the program.
    thread_ = std::thread([this] { Serve(); });
}

FakeRelay::~FakeRelay() {
    // Wakes a Serve still waiting for a connection, so the join need not sit out its 20 seconds.
    // The close comes after the join, while no thread uses the descriptor.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) {
        thread_.join();
    }
    close(listener_);
}

// One read may bring several lines or part of one. From "QUIT\r\nEH" this returns "QUIT" and keeps
// "EH" in buffer_ for the next call.
bool FakeRelay::ReadLine(int fd, std::string& line) {
    for (;;) {
        const auto end = buffer_.find("\r\n");
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            return true;
        }
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 10'000) <= 0) {
            return false;
        }
        char chunk[1024];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void FakeRelay::Say(int fd, const std::string& line) {
    const std::string text = line + "\r\n";
    if (write(fd, text.data(), text.size()) < 0) {
        return;
    }
}

void FakeRelay::Serve() {
    pollfd waiting{listener_, POLLIN, 0};
    const int fd = poll(&waiting, 1, 20'000) > 0 ? accept(listener_, nullptr, nullptr) : -1;
    std::string recipient;
    std::string message;
    if (fd >= 0) {
        Say(fd, "220 fake relay");
        std::string line;
        bool inData = false;
        while (ReadLine(fd, line)) {
            if (inData) {
                if (line == ".") {
                    inData = false;
                    Say(fd, "250 queued");
                } else {
                    message += line + "\n";
                }
            } else if (line.starts_with("EHLO") || line.starts_with("HELO")) {
                Say(fd, "250 fake relay");
            } else if (line.starts_with("RCPT TO:")) {
                recipient = line.substr(8);
                Say(fd, "250 ok");
            } else if (line == "DATA") {
                inData = true;
                Say(fd, "354 go ahead");
            } else if (line == "QUIT") {
                Say(fd, "221 bye");
                break;
            } else {
                Say(fd, "250 ok");
            }
        }
        close(fd);
    }
    // Reached even when nobody connected, so a waiting test is released with an empty message.
    std::lock_guard lock(mutex_);
    recipient_ = recipient;
    message_ = message;
    finished_ = true;
    done_.notify_all();
}

std::string FakeRelay::WaitForMessage() {
    std::unique_lock lock(mutex_);
    done_.wait_for(lock, std::chrono::seconds(30), [this] { return finished_; });
    return message_;
}

std::string FakeRelay::recipient() {
    std::lock_guard lock(mutex_);
    return recipient_;
}

}  // namespace spellspin::server::testing
