#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spellspin::contracts::utf8 {

// The one reading of UTF-8 that the game, the window, the page and the server
// share. A character is a well-formed sequence: no overlong form, no
// surrogate, nothing past U+10FFFF. A byte that starts no such sequence (a
// stray continuation byte, a cut or broken sequence) is a character of its
// own that stands for U+FFFD, so every walk over any bytes moves forward and
// agrees with every other.

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the well-formed sequence at the start of `text`, or 0 when none
// starts there (or `text` is empty).
constexpr std::size_t SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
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

// Bytes of the character that starts at `i` (1 for a bad byte); 0 at the end.
constexpr std::size_t CharacterLength(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        return 0;
    }
    const std::size_t length = SequenceLength(text.substr(i));
    return length == 0 ? 1 : length;
}

struct Decoded {
    char32_t point = 0;
    std::size_t length = 0;
};

// The character at `i` as a code point, U+FFFD for a bad byte.
constexpr Decoded DecodeAt(std::string_view text, std::size_t i) {
    const std::size_t length = i < text.size() ? SequenceLength(text.substr(i)) : 0;
    if (length == 0) {
        return {kReplacement, i < text.size() ? std::size_t{1} : std::size_t{0}};
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    if (length == 1) {
        return {lead, 1};
    }
    auto point = static_cast<char32_t>(lead & (0x7F >> length));
    for (std::size_t k = 1; k < length; ++k) {
        point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    return {point, length};
}

constexpr bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

constexpr std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) {
        ++count;
    }
    return count;
}

// Bytes of the first `characters` characters of `text` (all of it if shorter).
constexpr std::size_t PrefixLength(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (; i < text.size() && characters > 0; --characters) {
        i += CharacterLength(text, i);
    }
    return i;
}

// Where the last character of `text` starts; 0 for an empty text.
constexpr std::size_t LastCharacterStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) {
        last = i;
    }
    return last;
}

// The text with each bad byte replaced by U+FFFD, fit to show or to store.
inline std::string Repaired(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            shown += kReplacementText;
            ++i;
        } else {
            shown += text.substr(i, length);
            i += length;
        }
    }
    return shown;
}

}  // namespace spellspin::contracts::utf8
