#include "platform/backends/sdl/input_translator.h"

namespace spellspin::platform::sdl {

namespace {

std::optional<InputEvent> Key(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputEvent::Pressed(platform::Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent::Pressed(platform::Key::Enter);
        case SDLK_BACKSPACE: return InputEvent::Pressed(platform::Key::Backspace);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, const PointerScale& scale) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL copies each touch as a mouse click too; the finger counts once.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            const float x = static_cast<float>(event.button.x) * scale.pixelsPerPoint;
            const float y = static_cast<float>(event.button.y) * scale.pixelsPerPoint;
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(x, y) : InputEvent::Up(x, y);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // One finger taps: a second one on the glass is not a second
            // pointer, and the press ends when the last finger lifts.
            if (event.type == SDL_FINGERDOWN ? scale.fingersDown > 1 : scale.fingersDown > 0) {
                return std::nullopt;
            }
            const float x = event.tfinger.x * scale.pixelWidth;
            const float y = event.tfinger.y * scale.pixelHeight;
            return event.type == SDL_FINGERDOWN ? InputEvent::Down(x, y) : InputEvent::Up(x, y);
        }
        case SDL_TEXTINPUT: return InputEvent::Typed(event.text.text);
        case SDL_KEYDOWN: return Key(event.key.keysym.sym);
        default: return std::nullopt;
    }
}

}  // namespace spellspin::platform::sdl
