#pragma once

#include <cstdint>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

// The tag of an object that shows what a player wrote (a name in a table),
// which no language turns, even where it happens to be one of the words.
inline constexpr std::string_view kPlayerTextTag = "playerText";

// Turns every label and input placeholder of the subtree whose text is one of
// the screens' own words (in any language) into that text in the language
// stored under "lang"; other texts, and objects tagged kPlayerTextTag, stay. The
// menu calls it as it opens and when the player picks another language.
void ShowInLanguage(UiObject& root, int32_t lang);

}  // namespace spellspin::platform
