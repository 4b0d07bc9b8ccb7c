/*
 * Opens a TCP socket from a chosen loopback address and moves raw bytes over it, knowing nothing
 * of HTTP. The constructor leaves a descriptor that the other methods share until the destructor
 * closes it, or -1 if it cannot connect. Both reads poll before they receive, so a silent server
 * costs a bounded wait and not a hang.
 */
#include "raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace spellspin::server::testing {

RawConnection::RawConnection(const std::string& url, const std::string& from) {
    // The last colon is the one before the port; a URL's scheme brings an earlier one.
    const auto colon = url.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    // The source port is left at 0, so the kernel picks a free one and only the address is fixed.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool RawConnection::Send(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error; SIGPIPE would end the whole test program.
        const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string RawConnection::Receive(std::chrono::milliseconds wait, bool* closed) {
    std::string received;
    bool ended = false;
    pollfd watched{fd_, POLLIN, 0};
    // The wait starts anew after each chunk, so a server that keeps trickling can hold this longer
    // than `wait` in total.
    while (poll(&watched, 1, static_cast<int>(wait.count())) > 0) {
        char buffer[4096];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ended = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
    if (closed != nullptr) {
        *closed = ended;
    }
    return received;
}

std::string RawConnection::ReceiveUntil(const std::string& end, std::chrono::milliseconds limit) {
    std::string received;
    const auto until = std::chrono::steady_clock::now() + limit;
    // The whole text is searched each time, so an `end` split between two reads is found. Bytes
    // that came after it are returned too.
    while (received.find(end) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd watched{fd_, POLLIN, 0};
        // A negative timeout would make poll wait forever, so a passed deadline has to stop the
        // loop first.
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
}

}  // namespace spellspin::server::testing
