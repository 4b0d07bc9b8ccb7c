#pragma once

#include <optional>

#include <SDL.h>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::sdl {

// Where the field with the keyboard stands, in window points (SDL's window
// coordinates); none while no field has it.
std::optional<SDL_Rect> FocusedFieldRect(const draw::DrawList& list, float pixelsPerPoint);

// Keeps SDL's text input on the field with the keyboard: an input method
// opens its window of words by that field, and text input stops while no
// field has the keyboard, which also ends a composition the field can no
// longer show. Only a change reaches SDL, so an input method is not moved
// about every frame.
class TextInputPlace {
public:
    void Follow(const draw::DrawList& list, float pixelsPerPoint);

private:
    bool followed_ = false;  // SDL starts with text input on, whatever the list holds
    std::optional<SDL_Rect> placed_;
};

}  // namespace spellspin::platform::sdl
