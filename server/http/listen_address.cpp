/*
 * Turns the text of a listening address into a socket address ready for bind, and an address back
 * into the host and port of a URL. Parsing splits host from port, checks the port, then lets
 * inet_pton judge the host; a failure at any step gives nullopt.
 */
#include "server/http/listen_address.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace spellspin::server {

namespace {

// The whole text must be digits: "80a" stops short of the end, "70000" exceeds 65535, and a number
// too big for `unsigned` sets the error.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
    ListenAddress address;
    std::string_view portText;
    if (text.starts_with('[')) {
        // For "[::1]:8080" `close` is 4, so the host is the 3 characters from 1 and the port
        // starts at 6.
        const auto close = text.find("]:");
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        address.host = std::string(text.substr(1, close - 1));
        portText = text.substr(close + 2);
        address.ipv6 = true;
    } else {
        // An IPv6 address without brackets also splits at its last colon, but then fails as IPv4,
        // as a host name does.
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        address.host = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
    }
    const auto port = ParsePort(portText);
    if (!port) {
        return std::nullopt;
    }
    if (address.ipv6) {
        sockaddr_in6 v6{};
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(*port);
        if (inet_pton(AF_INET6, address.host.c_str(), &v6.sin6_addr) != 1) {
            return std::nullopt;
        }
        std::memcpy(&address.socket, &v6, sizeof v6);
    } else {
        sockaddr_in v4{};
        v4.sin_family = AF_INET;
        v4.sin_port = htons(*port);
        if (inet_pton(AF_INET, address.host.c_str(), &v4.sin_addr) != 1) {
            return std::nullopt;
        }
        std::memcpy(&address.socket, &v4, sizeof v4);
    }
    return address;
}

// The port is passed separately because the address may still hold the 0 that was asked for.
std::string UrlAuthority(const ListenAddress& address, std::uint16_t port) {
    const std::string host = address.ipv6 ? "[" + address.host + "]" : address.host;
    return host + ":" + std::to_string(port);
}

}  // namespace spellspin::server
