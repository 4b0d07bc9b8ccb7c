/*
 * Turns raw query values into checked ones, or into nothing when a check fails. The text checks
 * take and return an optional, so they can be nested: a refusal by the innermost passes through
 * the others unchanged. Texts are not trimmed or corrected but returned as sent, while totals and
 * dates are parsed.
 */
#include "server/protocol/values.h"

#include <algorithm>
#include <limits>

namespace spellspin::server {

namespace {

// The bound counts bytes, not characters: 100 characters of three bytes each make 300 and are
// refused at 256. An empty text passes, and callers that cannot take one add NotEmpty.
std::optional<std::string> BoundedText(const QueryValue& value, std::size_t maxBytes = kMaxTextBytes) {
    if (!value.present() || value.text.size() > maxBytes) {
        return std::nullopt;
    }
    return value.text;
}

std::optional<std::string> NotEmpty(std::optional<std::string> text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

// A Facebook id or an Apple token is never an e-mail address: bound to an
// account, such a key would take the address from its owner, who could then
// never sign up with it, and would end a waiting sign-up's link.
std::optional<std::string> NoAddress(std::optional<std::string> text) {
    if (!text || text->find('@') != std::string::npos) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Lets through "@" and the empty text, unlike the two checks below for keys of new accounts.
std::optional<std::string> AccountKey(const QueryValue& value) { return BoundedText(value, kMaxAppleTokenBytes); }

std::optional<std::string> NewAccountKey(const QueryValue& value) { return NoAddress(NotEmpty(BoundedText(value))); }

std::optional<std::string> AppleToken(const QueryValue& value) {
    return NoAddress(NotEmpty(BoundedText(value, kMaxAppleTokenBytes)));
}

std::optional<std::string> UserName(const QueryValue& value) { return BoundedText(value); }

std::optional<std::string> EmailAddress(const QueryValue& value) {
    auto email = BoundedText(value);
    if (!email) {
        return std::nullopt;
    }
    const auto at = email->find('@');
    const bool oneAt = at != std::string::npos && email->find('@', at + 1) == std::string::npos;
    // For "a@b", `at` is 1 and 2 < 3 holds; for "a@" it is 2 < 2, so nothing follows the sign and
    // the address is refused.
    const bool sides = oneAt && at > 0 && at + 1 < email->size();
    // The comma is refused too, since it separates addresses in a mail header.
    const bool plain = std::none_of(email->begin(), email->end(),
                                    [](char c) { return c == ' ' || c == '<' || c == '>' || c == ','; });
    if (!sides || !plain) {
        return std::nullopt;
    }
    return email;
}

std::optional<std::string> Password(const QueryValue& value) { return NotEmpty(BoundedText(value)); }

std::optional<std::int32_t> Total(const QueryValue& value) {
    if (!value.present() || value.text.empty()) {
        return std::nullopt;
    }
    std::int64_t total = 0;
    for (char c : value.text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        total = total * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit sum far from overflow. "2147483648" is
        // refused at its last digit, one above the limit, while "007" passes as 7.
        if (total > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(total);
}

std::optional<CivilDate> Date(const QueryValue& value) {
    if (!value.present()) {
        return std::nullopt;
    }
    return ParseIsoDate(value.text);
}

std::optional<std::string> LinkToken(const QueryValue& value) {
    // Only lower-case letters count as digits here, so a token typed in capitals is refused.
    const bool hex = value.present() && value.text.size() == 64 &&
                     std::all_of(value.text.begin(), value.text.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (!hex) {
        return std::nullopt;
    }
    return value.text;
}

}  // namespace spellspin::server
