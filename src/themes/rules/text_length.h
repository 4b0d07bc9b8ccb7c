#pragma once

#include <cstddef>
#include <string_view>

namespace spellspin::themes {

// The number of characters of a UTF-8 text: every byte that does not
// continue a sequence starts one, so "Zoë" has three.
inline std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

}  // namespace spellspin::themes
