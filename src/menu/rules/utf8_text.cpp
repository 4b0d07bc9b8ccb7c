/*
 * Makes any byte string displayable by walking it from the front. SequenceLength judges the bytes
 * at the start, and ValidUtf8 then either copies that whole sequence or replaces one byte and
 * tries again.
 */
#include "menu/rules/utf8_text.h"

#include <cstddef>

namespace spellspin::menu {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the well-formed sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty; the loop in ValidUtf8 ensures
    // that.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // the second byte's range, narrowed where a
    unsigned char high = 0xBF;  // wider one would be overlong or a surrogate
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a cut sequence.
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            shown += kReplacement;
            // Skips one byte only, so good text after a broken sequence survives: E2 82 41 becomes
            // two replacement characters and then "A".
            text.remove_prefix(1);
        } else {
            shown += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return shown;
}

}  // namespace spellspin::menu
