/*
 * Maps SDL key codes to the game's key events and back. Letters are worked out from their distance
 * to SDLK_a, all other keys are looked up in kKeyCodes, and BackTab is Tab with Shift in both
 * directions.
 */
#include "platform/backends/sdl/key_codes.h"

namespace spellspin::platform::sdl {

std::optional<InputEvent> KeyEventOf(SDL_Keycode code, Uint16 mod) {
    if (code >= SDLK_a && code <= SDLK_z) {
        if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
            return std::nullopt;
        }
        // The letter keeps its distance from the base: SDLK_c with Shift is 'A' + 2 = 'C'. Shift
        // and Caps Lock together still give upper case.
        const char base = (mod & (KMOD_SHIFT | KMOD_CAPS)) != 0 ? 'A' : 'a';
        return InputEvent::Letter(static_cast<char>(base + (code - SDLK_a)));
    }
    for (const auto& [sdlCode, key] : kKeyCodes) {
        if (sdlCode == code) {
            return InputEvent::Pressed(key == Key::Tab && (mod & KMOD_SHIFT) != 0 ? Key::BackTab : key);
        }
    }
    return std::nullopt;
}

std::optional<std::pair<SDL_Keycode, Uint16>> CodeOf(const InputEvent& event) {
    if (event.key == Key::Letter) {
        // Only a single lower-case letter can be made into a press, as the answer carries no Shift
        // for letters.
        if (event.text.size() != 1 || event.text[0] < 'a' || event.text[0] > 'z') {
            return std::nullopt;
        }
        return std::pair{static_cast<SDL_Keycode>(SDLK_a + (event.text[0] - 'a')), Uint16{KMOD_NONE}};
    }
    const Key wanted = event.key == Key::BackTab ? Key::Tab : event.key;
    for (const auto& [sdlCode, key] : kKeyCodes) {
        if (key == wanted) {
            return std::pair{sdlCode, static_cast<Uint16>(event.key == Key::BackTab ? KMOD_LSHIFT : KMOD_NONE)};
        }
    }
    return std::nullopt;
}

}  // namespace spellspin::platform::sdl
