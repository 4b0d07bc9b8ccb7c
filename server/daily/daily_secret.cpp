/*
 * Produces the 32-byte key of the daily strings, either by hashing the operator's secret or by
 * taking the random one kept in the database. Changing how either is derived changes the daily
 * strings.
 */
#include "server/daily/daily_secret.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "server/crypto/sodium.h"
#include "server/store/settings_table.h"

namespace spellspin::server {

DailyGame::Key DailyKeyFromSecret(std::string secret) {
    while (!secret.empty() && std::isspace(static_cast<unsigned char>(secret.back()))) {
        secret.pop_back();  // the newline an editor leaves is not part of it
    }
    // The length is measured after trimming, so trailing white space can't make up for a short
    // secret.
    if (secret.size() < kMinimumSecretBytes) {
        throw std::runtime_error("the daily secret must be at least " + std::to_string(kMinimumSecretBytes) +
                                 " bytes long");
    }
    DailyGame::Key key{};
    // Hashing brings a secret of any length to the size of the key.
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    // Wipes this function's own copy of the secret before its memory is released.
    sodium_memzero(secret.data(), secret.size());
    return key;
}

DailyGame::Key DailyKeyFromDatabase(Database& db) {
    RequireSodium();
    DailyGame::Key fresh{};
    randombytes_buf(fresh.data(), fresh.size());
    const auto stored = KeepFirst(db, "daily_secret", fresh);
    // Has to come before the copy, which would write past the end of the key if the stored value
    // were longer.
    if (stored.size() != fresh.size()) {
        throw std::runtime_error("the daily secret stored in the database is damaged");
    }
    DailyGame::Key key{};
    std::copy(stored.begin(), stored.end(), key.begin());
    return key;
}

}  // namespace spellspin::server
