#pragma once

#include <string>

namespace spellspin::platform {

enum class Key { Backspace, Enter, Escape };

// What a backend reports of the player's hands, pointer positions in window
// pixels. Touch arrives as the pointer; committed IME text as Text.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, Text, Key };

    Kind kind = Kind::PointerDown;
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
    platform::Key key = platform::Key::Enter;

    static InputEvent Down(float x, float y) { return {Kind::PointerDown, x, y, {}, {}}; }
    static InputEvent Up(float x, float y) { return {Kind::PointerUp, x, y, {}, {}}; }
    static InputEvent Typed(std::string text) { return {Kind::Text, 0.0f, 0.0f, std::move(text), {}}; }
    static InputEvent Pressed(platform::Key key) { return {Kind::Key, 0.0f, 0.0f, {}, key}; }
};

}  // namespace spellspin::platform
