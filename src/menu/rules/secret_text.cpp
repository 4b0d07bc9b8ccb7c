#include "menu/rules/secret_text.h"

namespace spellspin::menu {

void WipeSecret(std::string& secret) {
    // Growing to the capacity reaches bytes left by earlier, longer texts
    // without moving the buffer; volatile writes cannot be dropped as dead
    // stores to memory that is about to be given up.
    secret.resize(secret.capacity());
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) {
        bytes[i] = '\0';
    }
    secret.clear();
}

}  // namespace spellspin::menu
