/*
 * Maps the script's key names to input events and lists them for the error message, both from one
 * table, so a new entry shows up in each.
 */
#include "app/script/key_names.h"

#include <array>
#include <utility>

namespace spellspin::app {

namespace {
using platform::Key;
// The count must match the entries: a larger one would add blank names, and KeyNamed would then
// accept an empty name.
constexpr std::array<std::pair<std::string_view, Key>, 14> kNames = {{
    {"tab", Key::Tab},
    {"shift+tab", Key::BackTab},
    {"enter", Key::Enter},
    {"space", Key::Space},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"home", Key::Home},
    {"end", Key::End},
}};
}  // namespace

std::optional<platform::InputEvent> KeyNamed(std::string_view name) {
    // Only lower case counts as a letter: "a" is accepted, "A" falls through and is refused.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return platform::InputEvent::Letter(name[0]);
    }
    for (const auto& [known, key] : kNames) {
        if (known == name) {
            return platform::InputEvent::Pressed(key);
        }
    }
    return std::nullopt;
}

std::string KeyNames() {
    std::string names;
    for (const auto& entry : kNames) {
        names += std::string(entry.first) + ", ";
    }
    return names + "or a letter a to z";
}

}  // namespace spellspin::app
