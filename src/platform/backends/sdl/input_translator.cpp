/*
 * Turns one SDL event into at most one engine event and keeps no state between calls. Mouse, touch
 * and wheel positions all leave in drawable pixels, so the engine sees one pointer whichever
 * device moved it. Keys are passed on to KeyEventOf, which may also answer with nothing. What
 * depends on earlier events, the count of fingers, has to be brought up to date by the caller in
 * PointerScale first.
 */
#include "platform/backends/sdl/input_translator.h"

#include "platform/backends/sdl/key_codes.h"

namespace spellspin::platform::sdl {

std::optional<InputEvent> Translate(const SDL_Event& event, const PointerScale& scale) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL copies each touch as a mouse click too; the finger counts once.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            // Window coordinates grow to pixels: x = 100 on a display with 2 pixels a point lands
            // at 200.
            const float x = static_cast<float>(event.button.x) * scale.pixelsPerPoint;
            const float y = static_cast<float>(event.button.y) * scale.pixelsPerPoint;
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(x, y) : InputEvent::Up(x, y);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // One finger taps: a second one on the glass is not a second
            // pointer, and the press ends when the last finger lifts.
            if (event.type == SDL_FINGERDOWN ? scale.fingersDown > 1 : scale.fingersDown > 0) {
                // With two fingers, the second press arrives with a count of 2 and is dropped; the
                // first lift leaves 1 and is dropped too, and the last leaves 0 and goes through
                // as Up.
                return std::nullopt;
            }
            // SDL gives touches as 0 to 1 across the window: 0.5 on a width of 1,920 pixels is
            // 960.
            const float x = event.tfinger.x * scale.pixelWidth;
            const float y = event.tfinger.y * scale.pixelHeight;
            return event.type == SDL_FINGERDOWN ? InputEvent::Down(x, y) : InputEvent::Up(x, y);
        }
        case SDL_MOUSEMOTION: {
            // Only a held button drags; a hovering mouse moves nothing.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            return InputEvent::Move(static_cast<float>(event.motion.x) * scale.pixelsPerPoint,
                                    static_cast<float>(event.motion.y) * scale.pixelsPerPoint);
        }
        case SDL_FINGERMOTION:
            if (scale.fingersDown > 1) {
                return std::nullopt;
            }
            return InputEvent::Move(event.tfinger.x * scale.pixelWidth, event.tfinger.y * scale.pixelHeight);
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its turn with the opposite sign, so it is turned back here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::Wheel(static_cast<float>(event.wheel.mouseX) * scale.pixelsPerPoint,
                                     static_cast<float>(event.wheel.mouseY) * scale.pixelsPerPoint,
                                     event.wheel.preciseY * flip);
        }
        case SDL_TEXTINPUT: return InputEvent::Typed(event.text.text);
        case SDL_TEXTEDITING: return InputEvent::Composing(event.edit.text);
        case SDL_TEXTEDITING_EXT:
            return InputEvent::Composing(event.editExt.text != nullptr ? event.editExt.text : "");
        case SDL_KEYDOWN: return KeyEventOf(event.key.keysym.sym, event.key.keysym.mod);
        default: return std::nullopt;
    }
}

}  // namespace spellspin::platform::sdl
