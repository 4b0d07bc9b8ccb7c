#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace spellspin::platform {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Position of an object's centre and its size, in reference pixels of the
// 1080 x 1920 portrait canvas (1920 x 1080 in landscape). z orders drawing.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;
};

enum class Align { Left, Center, Right };

struct Label {
    std::string text;
    Color color;
    float size = 48.0f;
    Align align = Align::Center;
    bool wrap = false;  // breaks lines at spaces to fit the width

    bool operator==(const Label&) const = default;
};

struct Image {
    std::string sprite;  // art id: a file under Resources/art/
    Color color;

    bool operator==(const Image&) const = default;
};

struct Button {
    std::string operation;  // a name in the screen's operation table
    bool interactable = true;
    bool enabled = true;
    // False for a way out of the game (the logo's link to the maker's site):
    // Tab and the arrows reach it, but the focus never starts on it.
    bool startsFocus = true;
    // One of a set of choices (a tab of the score page): whether it is the
    // chosen one, which a screen reader announces; none for any other button.
    std::optional<bool> chosen{};

    bool operator==(const Button&) const = default;
};

struct InputField {
    std::string text;
    std::string placeholder;
    bool focused = false;
    bool password = false;
    bool interactable = true;  // a field that is not takes neither focus nor typing
    int32_t maxCharacters = 0;  // the most characters typing may give it; 0: no limit
    // What an input method is composing in the field: shown at the caret
    // while the field has the keyboard, never part of `text` until the
    // method commits it.
    std::string composition{};

    bool operator==(const InputField&) const = default;
};

struct GridLayout {
    int32_t columns = 1;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    float spacingX = 0.0f;
    float spacingY = 0.0f;

    bool operator==(const GridLayout&) const = default;
};

struct Renderer {
    std::string material;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    bool operator==(const Renderer&) const = default;
};

// A sound player: holds one clip and plays it on request.
struct AudioSource {
    std::string clip;

    bool operator==(const AudioSource&) const = default;
};

}  // namespace spellspin::platform
