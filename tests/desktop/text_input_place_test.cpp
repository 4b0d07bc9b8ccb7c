#include "platform/backends/sdl/text_input_place.h"

#include <gtest/gtest.h>

namespace spellspin::platform::sdl {
namespace {

// A list of a label and two fields in window pixels; `focused` names the
// field with the keyboard, -1 for none.
draw::DrawList TwoFields(int focused) {
    draw::DrawList list;
    list.items.push_back({});
    list.items.back().window = {0.0f, 0.0f, 1080.0f, 200.0f};
    for (int k = 0; k < 2; ++k) {
        draw::Item field;
        field.window = {240.0f, 300.0f + 201.0f * static_cast<float>(k), 601.0f, 120.0f};
        field.input = list.inputs.size();
        list.items.push_back(field);
        draw::InputPart part;
        part.focused = k == focused;
        list.inputs.push_back(part);
    }
    return list;
}

TEST(FocusedFieldRect, IsTheFocusedFieldInWindowPoints) {
    struct Case {
        int focused;
        float pixelsPerPoint;
        std::optional<SDL_Rect> rect;
    };
    const Case cases[] = {
        {-1, 1.0f, std::nullopt},
        {0, 1.0f, SDL_Rect{240, 300, 601, 120}},
        // A high-density window: SDL places the input method in points.
        {1, 2.0f, SDL_Rect{120, 251, 301, 60}},
    };
    for (const Case& c : cases) {
        const std::optional<SDL_Rect> got = FocusedFieldRect(TwoFields(c.focused), c.pixelsPerPoint);
        ASSERT_EQ(got.has_value(), c.rect.has_value()) << c.focused;
        if (got) {
            EXPECT_EQ(got->x, c.rect->x) << c.focused;
            EXPECT_EQ(got->y, c.rect->y) << c.focused;
            EXPECT_EQ(got->w, c.rect->w) << c.focused;
            EXPECT_EQ(got->h, c.rect->h) << c.focused;
        }
    }
}

}  // namespace
}  // namespace spellspin::platform::sdl
