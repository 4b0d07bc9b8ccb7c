#include "platform/backends/headless/fixed_advance_measurer.h"

#include "contracts/utf8.h"

namespace spellspin::platform {

float FixedAdvanceMeasurer::Width(std::string_view utf8, float size) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = contracts::utf8::CharacterLength(utf8, i);
        // Three-byte sequences from E1 80 80 (U+1000) up hold the CJK blocks.
        const bool wide = length >= 3 && static_cast<unsigned char>(utf8[i]) >= 0xE1;
        width += size * (wide ? 1.0f : 0.5f);
        i += length;
    }
    return width;
}

}  // namespace spellspin::platform
