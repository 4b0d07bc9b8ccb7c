#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace spellspin::scores {

// The help page's words in one menu language: its title, the "show me how"
// button and the caption of each of the eight pictures.
struct HelpTexts {
    std::string_view title;
    std::string_view showMeHow;
    std::array<std::string_view, 8> captions;
};

// The texts for the number stored under "lang": English (0), French (1) or
// Chinese (2); English for any other number. The layout's captions are
// empty: these are the page's only words.
const HelpTexts& HelpTextsFor(int32_t language);

}  // namespace spellspin::scores
