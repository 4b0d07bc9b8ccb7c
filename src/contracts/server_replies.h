#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/decimal.h"

namespace spellspin::contracts {

// The game reads a reply in one of three ways and never parses a structure:
// the whole text as a value, a substring test, or a split into lines.
inline constexpr std::string_view kSuccessWord = "success";
inline constexpr std::string_view kExistsWord = "exists";
inline constexpr std::string_view kVerifiedWord = "verified";
inline constexpr std::string_view kListSeparator = "≠";
// The game shows at most this many entries of an online list.
inline constexpr int32_t kListLines = 8;

// A total or a score: the whole reply is a 32-bit decimal integer.
inline std::optional<int32_t> ReadInteger(std::string_view reply) { return ParseDecimalInt32(reply); }

// An ordinal, case-sensitive substring test; every reply contains the empty text.
inline bool ReplyContains(std::string_view reply, std::string_view text) {
    return reply.find(text) != std::string_view::npos;
}

// The reply split on every "≠": two in a row give an empty entry, and a reply
// without one is a single entry.
inline std::vector<std::string> SplitList(std::string_view reply) {
    std::vector<std::string> entries;
    for (;;) {
        const auto at = reply.find(kListSeparator);
        entries.emplace_back(reply.substr(0, at));
        if (at == std::string_view::npos) {
            return entries;
        }
        reply.remove_prefix(at + kListSeparator.size());
    }
}

// The two characters that mark bought theme n (1 to 5) as owned: n, then "1".
inline std::string OwnedThemeCode(int32_t theme) { return std::to_string(theme) + "1"; }

inline bool ReplyOwnsTheme(std::string_view reply, int32_t theme) {
    return ReplyContains(reply, OwnedThemeCode(theme));
}

}  // namespace spellspin::contracts
