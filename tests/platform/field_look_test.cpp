/*
 * Checks how the box of a text field sets the size and start of its text, its caret and its ink,
 * and how far the text is then shifted to keep the caret in view.
 */
#include "platform/draw/field_look.h"

#include <gtest/gtest.h>

#include <utility>

namespace spellspin::platform::draw {
namespace {

TEST(FieldLook, TextAndCaretFollowTheFieldsHeight) {
    struct Case {
        Box field;
        float scale;
        int32_t textPixels;
        Box caret;
    };
    // Sizes are parts of the field's height: text 0.45, inset 0.2, caret 0.6. A height of 120
    // gives 54, 24 and 72. Only the caret's width follows the scale, 4 times it but at least 2, so
    // a scale of 0.25 gives 2 and not 1.
    for (const Case& c : {Case{{100.0f, 50.0f, 600.0f, 120.0f}, 1.0f, 54, {124.0f, 74.0f, 4.0f, 72.0f}},
                          Case{{0.0f, 0.0f, 300.0f, 60.0f}, 2.0f, 27, {12.0f, 12.0f, 8.0f, 36.0f}},
                          // A small window still gets a caret that can be seen.
                          Case{{10.0f, 20.0f, 150.0f, 40.0f}, 0.25f, 18, {18.0f, 28.0f, 2.0f, 24.0f}}}) {
        const FieldLook look = LookOfField(c.field, c.scale, false);
        EXPECT_EQ(look.textPixels, c.textPixels) << c.field.height;
        EXPECT_FLOAT_EQ(look.textLeft, c.caret.left) << c.field.height;
        EXPECT_FLOAT_EQ(look.caret.left, c.caret.left) << c.field.height;
        EXPECT_FLOAT_EQ(look.caret.top, c.caret.top) << c.field.height;
        EXPECT_FLOAT_EQ(look.caret.width, c.caret.width) << c.field.height;
        EXPECT_FLOAT_EQ(look.caret.height, c.caret.height) << c.field.height;
    }
}

TEST(FieldLook, APlaceholderIsFadedInk) {
    const Box field{0.0f, 0.0f, 600.0f, 120.0f};
    EXPECT_EQ(LookOfField(field, 1.0f, false).textInk, kInk);
    // Only the ink's alpha changes for a placeholder.
    EXPECT_EQ(LookOfField(field, 1.0f, true).textInk, kInk.WithAlpha(0.45f));
}

TEST(FieldLook, TextScrollsOnlyAsFarAsKeepsTheCaretInside) {
    // Text starts at 124 and the caret, 4 wide, must end by 676: 548 of room.
    const Box field{100.0f, 50.0f, 600.0f, 120.0f};
    const FieldLook look = LookOfField(field, 1.0f, false);
    // The scroll is what exceeds the room, never below 0: 600 - 548 = 52. At exactly 548 the caret
    // still fits, so nothing moves.
    for (const auto& [toCaret, scroll] : {std::pair{0.0f, 0.0f}, std::pair{300.0f, 0.0f}, std::pair{548.0f, 0.0f},
                                          std::pair{600.0f, 52.0f}, std::pair{2000.0f, 1452.0f}}) {
        EXPECT_FLOAT_EQ(ScrollToCaret(field, look, toCaret), scroll) << toCaret;
    }
}

}  // namespace
}  // namespace spellspin::platform::draw
