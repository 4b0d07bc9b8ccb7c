#pragma once

#include <string>
#include <vector>

namespace spellspin::server {

// Makes sure libsodium is ready before its first use; safe from any thread
// and any number of times. Throws when the library cannot start.
void RequireSodium();

// A fresh random token for a link, as lower-case hexadecimal.
std::string RandomToken();

// The digest under which a token is stored, so the stored value alone
// cannot be turned back into a working link.
std::vector<unsigned char> TokenDigest(const std::string& token);

}  // namespace spellspin::server
