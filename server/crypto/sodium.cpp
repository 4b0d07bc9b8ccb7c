/*
 * Wraps the libsodium calls for starting the library, making random tokens and digesting them.
 */
#include "server/crypto/sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace spellspin::server {

// sodium_init returns 1 when the library is already running, so only a negative result is a
// failure.
void RequireSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not start");
    }
}

std::string RandomToken() {
    RequireSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // 32 bytes become 64 hexadecimal digits, plus one place for the closing zero.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// No key goes in, so the same token gives the same digest each time and can be looked up by it.
std::vector<unsigned char> TokenDigest(const std::string& token) {
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return digest;
}

}  // namespace spellspin::server
