/*
 * Supplies the caption and the percent text for the text-size setting. Both functions go through
 * TextsFor, which picks the row for the stored language number.
 */
#include "menu/rules/text_size_texts.h"

#include <array>

namespace spellspin::menu {

namespace {

struct TextSizeTexts {
    std::string_view caption;
    std::string_view percentSign;  // with the space French sets before it
};

constexpr std::array<TextSizeTexts, 3> kTexts{{
    {"text size", "%"},
    {"taille du texte", " %"},
    {"文字大小", "%"},
}};

const TextSizeTexts& TextsFor(int32_t lang) {
    // Both bounds are tested before the cast, so -1 or 3 gets the first row, English.
    return lang >= 0 && lang < static_cast<int32_t>(kTexts.size()) ? kTexts[static_cast<std::size_t>(lang)]
                                                                  : kTexts.front();
}

}  // namespace

std::string_view TextSizeCaption(int32_t lang) { return TextsFor(lang).caption; }

std::string TextSizeValue(int32_t percent, int32_t lang) {
    return std::to_string(percent) + std::string(TextsFor(lang).percentSign);
}

}  // namespace spellspin::menu
