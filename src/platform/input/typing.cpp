/*
 * Appends typed text to a field, whole when the limit is zero or less, otherwise cut to the
 * leading characters that still fit.
 */
#include "platform/input/typing.h"

#include <cstddef>

#include "contracts/utf8.h"
#include "platform/scene/components.h"

namespace spellspin::platform {

void TypeInto(InputField& field, std::string_view typed) {
    if (field.maxCharacters <= 0) {
        field.text += typed;
        return;
    }
    const auto limit = static_cast<std::size_t>(field.maxCharacters);
    const std::size_t held = contracts::utf8::CharacterCount(field.text);
    // Text already over the limit must stop here too: the unsigned subtraction below would wrap to
    // a huge allowance.
    if (held >= limit) {
        return;
    }
    field.text += typed.substr(0, contracts::utf8::PrefixLength(typed, limit - held));
}

}  // namespace spellspin::platform
