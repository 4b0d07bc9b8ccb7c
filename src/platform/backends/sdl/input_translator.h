#pragma once

#include <optional>

#include <SDL.h>

#include "platform/input/input_event.h"

namespace spellspin::platform::sdl {

// Where window coordinates land in the drawable's pixels.
struct PointerScale {
    float pixelsPerPoint = 1.0f;  // mouse positions come in window coordinates
    float pixelWidth = 1.0f;      // touch positions come as parts of the window
    float pixelHeight = 1.0f;
    int fingersDown = 0;  // on the glass as the event arrives, this one counted
};

// The player's input in one SDL event as the engine's input event: the left
// mouse button and the first finger are the pointer (its moves count while it
// is held), the vertical wheel turns at the mouse, committed text (an IME's
// too) is text, an IME's composition so far is composing text (a long one
// comes as SDL's extended editing event, whose text the caller frees), and the
// keys of key_codes.h (Escape or a phone's back key, Enter, Space, Tab and
// Shift+Tab, Backspace, the arrows, the page keys, Home, End, the letters)
// are keys. Nothing for any other event.
std::optional<InputEvent> Translate(const SDL_Event& event, const PointerScale& scale);

}  // namespace spellspin::platform::sdl
