/*
 * Makes up mouse and keyboard events and puts them into SDL's queue, so the game meets them where
 * it meets real ones. Each function fills one event with what press and release share, then pushes
 * it twice, changing only type and state, and stops at the first push SDL does not accept.
 */
#include "platform/backends/sdl/pushed_click.h"

#include <cmath>
#include <utility>

#include "platform/backends/sdl/key_codes.h"
#include "platform/backends/sdl/window.h"

namespace spellspin::platform::sdl {

std::optional<std::string> PushClick(Window& window, float pixelX, float pixelY) {
    // A mouse reports whole window coordinates, which a high-DPI screen
    // spreads over several pixels each.
    const float perPoint = window.PixelsPerPoint();
    SDL_Event event{};
    event.button.windowID = SDL_GetWindowID(&window.window());
    event.button.which = 0;  // the mouse itself, not a finger's copy of a touch
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    // Rounded to the nearest whole coordinate: at 2 pixels a point, pixel 301 is 150.5 and becomes
    // 151.
    event.button.x = static_cast<Sint32>(std::lround(pixelX / perPoint));
    event.button.y = static_cast<Sint32>(std::lround(pixelY / perPoint));
    for (const auto& [type, state] : {std::pair{SDL_MOUSEBUTTONDOWN, SDL_PRESSED}, {SDL_MOUSEBUTTONUP, SDL_RELEASED}}) {
        event.type = type;
        event.button.state = state;
        if (SDL_PushEvent(&event) != 1) {
            return std::string("cannot click in the game's window: ") + SDL_GetError();
        }
    }
    return std::nullopt;
}

std::optional<std::string> PushKey(Window& window, const InputEvent& key, const std::string& text) {
    // An empty result means the key has no SDL code; otherwise first is the key and second its
    // modifiers.
    const auto code = CodeOf(key);
    if (!code) {
        return std::string("the game's window has no such key");
    }
    SDL_Event event{};
    event.key.windowID = SDL_GetWindowID(&window.window());
    event.key.keysym.sym = code->first;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code->first);
    event.key.keysym.mod = code->second;
    for (const auto& [type, state] : {std::pair{SDL_KEYDOWN, SDL_PRESSED}, {SDL_KEYUP, SDL_RELEASED}}) {
        event.type = type;
        event.key.state = state;
        if (SDL_PushEvent(&event) != 1) {
            return std::string("cannot press a key in the game's window: ") + SDL_GetError();
        }
        // The text goes between press and release, where a keyboard's own text arrives, and only
        // once. What does not fit the event's fixed buffer is cut off.
        if (type == SDL_KEYDOWN && !text.empty()) {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            typed.text.windowID = event.key.windowID;
            SDL_strlcpy(typed.text.text, text.c_str(), sizeof(typed.text.text));
            if (SDL_PushEvent(&typed) != 1) {
                return std::string("cannot type in the game's window: ") + SDL_GetError();
            }
        }
    }
    return std::nullopt;
}

}  // namespace spellspin::platform::sdl
