#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/store/database.h"

namespace spellspin::server {

struct EmailLogin {
    std::string passwordHash;
    bool verified = false;
    std::int64_t mailSentAt = 0;
};

// Sign-ins by e-mail address. Only a hash of each confirmation link's token is
// kept, so a copy of the database confirms nobody's address.
class EmailLogins {
public:
    explicit EmailLogins(Database& db) : db_(db) {}

    // The sign-in of an address: confirmed, or waiting on a link that has not
    // expired. An expired, unconfirmed sign-in no longer holds the address.
    std::optional<EmailLogin> Find(std::string_view email, std::int64_t now);

    // An unconfirmed sign-in with its first link. It replaces a sign-up
    // still waiting on the address, whose link then confirms nothing, so
    // whoever signed up an address that is not theirs never keeps its owner
    // out; false when the address is confirmed or the key of another account.
    bool AddPending(std::string_view email, std::string_view passwordHash,
                    std::span<const unsigned char> tokenHash, std::int64_t expiresAt, std::int64_t now);

    // Takes back a sign-up whose mail could not be sent.
    void RemovePending(std::string_view email);

    // A new link for a waiting sign-in, which ends the old one.
    bool ReplaceToken(std::string_view email, std::span<const unsigned char> tokenHash, std::int64_t expiresAt,
                      std::int64_t now);

    // Follows a link once: confirms the address and makes it a player's key.
    // The address, or nothing for a link that is unknown, used or expired.
    std::optional<std::string> Confirm(std::span<const unsigned char> tokenHash, std::int64_t now);

private:
    Database& db_;
};

}  // namespace spellspin::server
