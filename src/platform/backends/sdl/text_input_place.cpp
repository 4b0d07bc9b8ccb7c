/*
 * Finds the focused input field in each draw list and tells SDL where it stands, starting or
 * stopping text input as focus comes and goes. Follow compares the new rectangle with the last one
 * it applied and returns early when nothing changed.
 */
#include "platform/backends/sdl/text_input_place.h"

#include <cmath>

namespace spellspin::platform::sdl {

namespace {

bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// Rounds to the nearest point: 301 pixels at 2 pixels per point is 150.5, which gives 151.
int Points(float pixels, float pixelsPerPoint) { return static_cast<int>(std::lround(pixels / pixelsPerPoint)); }

}  // namespace

std::optional<SDL_Rect> FocusedFieldRect(const draw::DrawList& list, float pixelsPerPoint) {
    for (const draw::Item& item : list.items) {
        // The first focused item in list order wins.
        if (item.input && list.inputs[*item.input].focused) {
            const draw::Box& box = item.window;
            return SDL_Rect{Points(box.left, pixelsPerPoint), Points(box.top, pixelsPerPoint),
                            Points(box.width, pixelsPerPoint), Points(box.height, pixelsPerPoint)};
        }
    }
    return std::nullopt;
}

void TextInputPlace::Follow(const draw::DrawList& list, float pixelsPerPoint) {
    const std::optional<SDL_Rect> rect = FocusedFieldRect(list, pixelsPerPoint);
    // Without followed_, a first list with no focused field would equal the empty placed_, and
    // SDL's text input would stay on.
    if (followed_ && Same(rect, placed_)) {
        return;
    }
    if (rect) {
        SDL_Rect place = *rect;
        SDL_SetTextInputRect(&place);
        // A field that only moved needs its new rectangle, not a second start.
        if (!SDL_IsTextInputActive()) {
            SDL_StartTextInput();
        }
    } else {
        SDL_StopTextInput();
    }
    followed_ = true;
    placed_ = rect;
}

}  // namespace spellspin::platform::sdl
