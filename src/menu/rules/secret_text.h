#pragma once

#include <string>

namespace spellspin::menu {

// Overwrites a secret's bytes before emptying it, so a password typed once
// does not linger in the freed memory after it has been sent.
void WipeSecret(std::string& secret);

}  // namespace spellspin::menu
