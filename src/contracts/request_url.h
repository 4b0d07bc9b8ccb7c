#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "contracts/server_endpoints.h"

namespace spellspin::contracts {

// RFC 3986 percent-encoding: the unreserved characters (letters, digits,
// "-", ".", "_", "~") stay as they are and every other byte becomes "%XX",
// so a value holding "&", "=", "#", "+" or a space arrives as one value.
inline std::string PercentEncode(std::string_view value) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

// Adds one pair to a path: "?" before the first, "&" before the others. The
// value is sent as it stands (no trimming, no case change) apart from its
// encoding.
inline void AppendQueryPair(std::string& target, std::string_view key, std::string_view value) {
    target += target.find('?') == std::string::npos ? '?' : '&';
    target += key;
    target += '=';
    target += PercentEncode(value);
}

// The path of a request and its pairs, the values given in the order of the
// endpoint's keys.
template <std::size_t N>
std::string RequestTarget(const Endpoint<N>& endpoint, const std::array<std::string_view, N>& values = {}) {
    std::string target(endpoint.path);
    for (std::size_t i = 0; i < N; ++i) {
        AppendQueryPair(target, endpoint.keys[i], values[i]);
    }
    return target;
}

// `base` is the server's address without a trailing slash.
template <std::size_t N>
std::string RequestUrl(std::string_view base, const Endpoint<N>& endpoint,
                       const std::array<std::string_view, N>& values = {}) {
    return std::string(base) + RequestTarget(endpoint, values);
}

}  // namespace spellspin::contracts
