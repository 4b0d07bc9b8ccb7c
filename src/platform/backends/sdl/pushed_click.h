#pragma once

#include <optional>
#include <string>

#include "platform/input/input_event.h"

namespace spellspin::platform::sdl {

class Window;

// A left click at a point of the window, in its drawable's pixels, pushed
// into SDL's event queue as the mouse sends one: the button goes down and up
// at that point in window coordinates. The window's own input path takes it
// from there, as it takes the player's. The reason when SDL refuses it.
std::optional<std::string> PushClick(Window& window, float pixelX, float pixelY);

// A key pressed and let go in the window, pushed the same way, with the text
// it types when `text` is not empty; the reason when the window has no such
// key or SDL refuses it.
std::optional<std::string> PushKey(Window& window, const InputEvent& key, const std::string& text);

}  // namespace spellspin::platform::sdl
