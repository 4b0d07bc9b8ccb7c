#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "server/daily/calendar.h"
#include "server/http/query.h"

namespace spellspin::server {

// Every value a request carries is bounded before anything reads it: a value
// that is missing, invalid or out of range gives nothing, and the request is
// refused.
constexpr std::size_t kMaxTextBytes = 256;
// Apple identity tokens are longer than the other keys.
constexpr std::size_t kMaxAppleTokenBytes = 4096;

// The key a request names its account by: at most an Apple token's bound,
// since an Apple account is named by its token on every path; the empty key
// of a signed-out player is a key like any other, and no account has it.
std::optional<std::string> AccountKey(const QueryValue& value);
// A key a new Facebook account is bound to: not empty, at most 256 bytes,
// and no "@", so it can never be an e-mail address.
std::optional<std::string> NewAccountKey(const QueryValue& value);
// The token a new Apple account is bound to: not empty, at most 4 KiB, no "@".
std::optional<std::string> AppleToken(const QueryValue& value);
std::optional<std::string> UserName(const QueryValue& value);
// One "@" with something on each side, no spaces or angle brackets, so it
// can go into a mail header as it stands.
std::optional<std::string> EmailAddress(const QueryValue& value);
// 1 to 256 bytes.
std::optional<std::string> Password(const QueryValue& value);
// A total or a score: decimal digits only, 0 … 2^31 − 1.
std::optional<std::int32_t> Total(const QueryValue& value);
std::optional<CivilDate> Date(const QueryValue& value);
// The token of a confirmation link: 64 hexadecimal digits.
std::optional<std::string> LinkToken(const QueryValue& value);

}  // namespace spellspin::server
