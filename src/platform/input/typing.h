#pragma once

#include <string_view>

namespace spellspin::platform {

struct InputField;

// Adds typed text to a field as far as its length limit allows, counted in
// characters, not bytes: a name of 24 Chinese characters fits as one of 24
// Latin ones does. A character is never cut in half.
void TypeInto(InputField& field, std::string_view typed);

}  // namespace spellspin::platform
