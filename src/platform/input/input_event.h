#pragma once

#include <string>

namespace spellspin::platform {

// The keys the game answers. Tab and BackTab (Shift+Tab) walk the focus,
// Enter and Space press what has it, the arrows move it by position. A
// letter comes as Letter with the lower-case letter as its text, beside the
// text input a typing field takes, upper case when the player shifts it.
enum class Key { Backspace, Enter, Escape, Up, Down, PageUp, PageDown, Home, End, Tab, BackTab, Space, Left, Right, Letter };

// What a backend reports of the player's hands, pointer positions in window
// pixels. Touch arrives as the pointer; committed IME text as Text, and what
// the IME is still composing as Composing (its whole text so far each time,
// empty when the composition is cancelled). A wheel turn counts notches,
// positive away from the player (the view moves up).
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Text, Composing, Key };

    Kind kind = Kind::PointerDown;
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
    platform::Key key = platform::Key::Enter;
    float notches = 0.0f;

    static InputEvent Down(float x, float y) { return {Kind::PointerDown, x, y, {}, {}, 0.0f}; }
    static InputEvent Up(float x, float y) { return {Kind::PointerUp, x, y, {}, {}, 0.0f}; }
    static InputEvent Move(float x, float y) { return {Kind::PointerMove, x, y, {}, {}, 0.0f}; }
    static InputEvent Wheel(float x, float y, float notches) { return {Kind::Wheel, x, y, {}, {}, notches}; }
    static InputEvent Typed(std::string text) { return {Kind::Text, 0.0f, 0.0f, std::move(text), {}, 0.0f}; }
    static InputEvent Composing(std::string text) { return {Kind::Composing, 0.0f, 0.0f, std::move(text), {}, 0.0f}; }
    static InputEvent Pressed(platform::Key key) { return {Kind::Key, 0.0f, 0.0f, {}, key, 0.0f}; }
    static InputEvent Letter(char letter) { return {Kind::Key, 0.0f, 0.0f, std::string(1, letter), platform::Key::Letter, 0.0f}; }
};

}  // namespace spellspin::platform
