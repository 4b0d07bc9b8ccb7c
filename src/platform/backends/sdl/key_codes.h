#pragma once

#include <array>
#include <optional>
#include <utility>

#include <SDL.h>

#include "platform/input/input_event.h"

namespace spellspin::platform::sdl {

// The window's keys and the game's, one table both ways: the translator
// reads the player's keys through it, and the driver's pushed keys are
// made from it. The first code of a key is the one pushed.
inline constexpr std::array<std::pair<SDL_Keycode, Key>, 15> kKeyCodes = {{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
}};

// The key event of a key press: Shift+Tab goes back, a letter a to z comes
// with its text (upper case with Shift or Caps Lock), and a letter held with Ctrl, Alt or the system
// key is a shortcut of the desktop's, not the game's. Nothing for other keys.
std::optional<InputEvent> KeyEventOf(SDL_Keycode code, Uint16 mod);

// The code and modifiers that make the key event; nothing for a key the
// table lacks.
std::optional<std::pair<SDL_Keycode, Uint16>> CodeOf(const InputEvent& event);

}  // namespace spellspin::platform::sdl
