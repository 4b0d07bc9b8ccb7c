#pragma once

#include <optional>
#include <string>

namespace spellspin::platform::sdl {

class Window;

// A left click at a point of the window, in its drawable's pixels, pushed
// into SDL's event queue as the mouse sends one: the button goes down and up
// at that point in window coordinates. The window's own input path takes it
// from there, as it takes the player's. The reason when SDL refuses it.
std::optional<std::string> PushClick(Window& window, float pixelX, float pixelY);

}  // namespace spellspin::platform::sdl
