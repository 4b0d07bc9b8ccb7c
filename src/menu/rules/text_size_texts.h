#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spellspin::menu {

// The settings page's text-size row in the language stored under "lang"
// (English for an unknown one): its caption, and a percent as the button
// shows it ("125%", French "125 %").
std::string_view TextSizeCaption(int32_t lang);
std::string TextSizeValue(int32_t percent, int32_t lang);

}  // namespace spellspin::menu
