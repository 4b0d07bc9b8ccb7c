/*
 * Lets an address through only when its origin parses, its scheme is http or https and it has no
 * blank or control byte.
 */
#include <algorithm>

#include "platform/device/device.h"
#include "platform/net/server_address.h"

namespace spellspin::platform {

bool IsOpenableUrl(std::string_view url) {
    const auto origin = OriginOf(url);
    // Taken as unsigned, bytes from 0x80 up don't count as control characters.
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return origin && (origin->scheme == "http" || origin->scheme == "https") && plain;
}

}  // namespace spellspin::platform
