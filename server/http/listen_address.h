#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::server {

// A numeric address to listen on: "127.0.0.1:8080" or "[::1]:8080". Port 0
// asks the system for a free port (the tests use it).
struct ListenAddress {
    sockaddr_storage socket{};
    bool ipv6 = false;
    std::string host;  // as written, without brackets

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&socket); }
};

std::optional<ListenAddress> ParseListenAddress(std::string_view text);

// "host:port" for a URL, with brackets around an IPv6 host.
std::string UrlAuthority(const ListenAddress& address, std::uint16_t port);

}  // namespace spellspin::server
