/*
 * Takes web addresses apart and decides which ones may serve as the game server. OriginOf gives
 * the scheme and host in lower case; RefusalOf builds on it to accept https for any host and plain
 * http for a loopback host alone. TargetOf gives what follows the authority: path, query and
 * fragment. An address that OriginOf cannot read is refused, not guessed at.
 */
#include "platform/net/server_address.h"

#include <algorithm>
#include <cctype>

#include "contracts/decimal.h"

namespace spellspin::platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// What follows "scheme://" up to the path: user information, host and port.
std::string_view Authority(std::string_view url) {
    const auto start = url.find("://");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = url.substr(start + 3);
    // Without any of these marks the whole rest is the authority.
    return rest.substr(0, rest.find_first_of("/?#"));
}

// Four decimal parts of one to three digits, the first 127. A part with a
// leading zero is refused, since some readers take it for octal.
bool IsLoopbackIpv4(std::string_view host) {
    int32_t parts = 0;
    std::string_view rest = host;
    for (;;) {
        const std::string_view text = rest.substr(0, rest.find('.'));
        const bool plain = !text.empty() && text.size() <= 3 && (text == "0" || text.front() != '0') &&
                           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        const auto part = plain ? contracts::ParseDecimalInt32(text) : std::nullopt;
        if (!part || *part > 255 || (parts == 0 && *part != 127)) {
            return false;
        }
        ++parts;
        // A part as long as the rest has no dot after it, so it is the last: 127.1 ends with two
        // parts and is refused. A closing dot, as in 127.0.0.1., leaves an empty part that fails
        // above.
        if (text.size() == rest.size()) {
            return parts == 4;
        }
        rest.remove_prefix(text.size() + 1);
    }
}

// Letters, digits and the few marks a host, a port and user information use;
// anything else (a backslash, a blank) could be read differently further on.
bool IsPlainAuthority(std::string_view authority) {
    return std::all_of(authority.begin(), authority.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || std::string_view(".-_~:[]@%!$&'()*+,;=").find(static_cast<char>(c)) !=
                                           std::string_view::npos;
    });
}

}  // namespace

std::optional<UrlOrigin> OriginOf(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    std::string_view authority = Authority(url);
    if (!IsPlainAuthority(authority)) {
        return std::nullopt;
    }
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // An IPv6 host has colons of its own, so it is cut at the bracket: [::1]:8080 gives ::1. Any
    // other host ends at the first colon, before the port.
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) {
        return std::nullopt;
    }
    return UrlOrigin{Lower(url.substr(0, colon)), Lower(host)};
}

// Expects a host without brackets or port, as OriginOf gives it. The text alone decides; no name
// is looked up.
bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    return lower == "localhost" || lower == "::1" || IsLoopbackIpv4(lower);
}

std::optional<std::string> RefusalOf(std::string_view url) {
    const auto origin = OriginOf(url);
    if (!origin) {
        return "the game server address is not a web address";
    }
    if (origin->scheme == "https" || (origin->scheme == "http" && IsLoopbackHost(origin->host))) {
        return std::nullopt;
    }
    // Built from scheme and host alone, which keeps user information, path and query out of the
    // message.
    return "the game server " + origin->scheme + "://" + origin->host +
           " is refused: only https is used, or plain http to this machine (127.0.0.0/8, ::1, localhost)";
}

std::string TargetOf(std::string_view url) {
    const auto start = url.find("://");
    if (start == std::string_view::npos) {
        return std::string(url);
    }
    const std::string_view rest = url.substr(start + 3);
    const auto path = rest.find_first_of("/?#");
    return path == std::string_view::npos ? "/" : std::string(rest.substr(path));
}

}  // namespace spellspin::platform
