#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spellspin::platform {

// The scheme and host of a URL, in lower case; the host without brackets.
struct UrlOrigin {
    std::string scheme;
    std::string host;
};

std::optional<UrlOrigin> OriginOf(std::string_view url);

// 127.0.0.0/8, ::1 and localhost: addresses that never leave the machine.
bool IsLoopbackHost(std::string_view host);

// Why a request to `url` is not sent, or nothing when it may be: the game
// talks https, and plain http only to a server on this machine, since its
// requests carry passwords and sign-in tokens.
std::optional<std::string> RefusalOf(std::string_view url);

// The path and query of a URL, as a server sees them.
std::string TargetOf(std::string_view url);

}  // namespace spellspin::platform
