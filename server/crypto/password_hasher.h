#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spellspin::server {

// The cost of one argon2id hash. The default takes tens of milliseconds and
// 32 MiB per check, which makes guessing stolen hashes slow; tests lower it.
struct HashCost {
    unsigned long long passes = 2;
    std::size_t memoryBytes = std::size_t{32} << 20;
};

// Passwords are kept only as argon2id hash strings (the salt and the cost
// travel inside each string, so raising the cost later keeps old ones valid).
class PasswordHasher {
public:
    explicit PasswordHasher(HashCost cost);

    // Throws std::runtime_error when the memory for the hash is not there.
    std::string Hash(std::string_view password) const;
    bool Verify(const std::string& hash, std::string_view password) const;
    // The same work as a real check, for an address that has no account, so
    // the time of the answer does not tell whether the account exists.
    void VerifyNothing(std::string_view password) const;

private:
    HashCost cost_;
    std::string dummyHash_;
};

}  // namespace spellspin::server
