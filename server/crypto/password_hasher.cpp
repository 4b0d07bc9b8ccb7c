/*
 * Makes and checks argon2id password hashes through libsodium, and keeps one hash of a random
 * token to spend time on when there is no account.
 */
#include "server/crypto/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

#include "server/crypto/sodium.h"

namespace spellspin::server {

// The spare hash is made at the same cost as real ones, so construction takes as long as one hash
// and can throw like Hash.
PasswordHasher::PasswordHasher(HashCost cost) : cost_(cost) {
    RequireSodium();
    dummyHash_ = Hash(RandomToken());
}

std::string PasswordHasher::Hash(std::string_view password) const {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost_.passes, cost_.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash;
}

// The cost comes from the hash string, not from cost_. A wrong password and a malformed string
// both give false.
bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::VerifyNothing(std::string_view password) const { Verify(dummyHash_, password); }

}  // namespace spellspin::server
