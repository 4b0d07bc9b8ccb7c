#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/input_event.h"

namespace spellspin::app {

// The driver's names of the game's keys: tab, shift+tab, enter, space,
// escape, backspace, up, down, left, right, pageup, pagedown, home, end,
// and a single letter a to z. Nothing for any other name.
std::optional<platform::InputEvent> KeyNamed(std::string_view name);

// The names, for the message that refuses another one.
std::string KeyNames();

}  // namespace spellspin::app
