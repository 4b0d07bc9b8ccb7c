/*
 * Checks the box that underlines letters still being composed: it starts from units right of the
 * caret's left edge, is to minus from wide, and rests on the caret's bottom edge.
 */
#include "platform/draw/composition_mark.h"

#include <gtest/gtest.h>

namespace spellspin::platform::draw {
namespace {

TEST(CompositionUnderline, RunsUnderTheComposedLettersAtTheCaretsFoot) {
    struct Case {
        const char* name;
        Box caret;
        float from;
        float to;
        Box line;
    };
    // The line is half as thick as the caret is wide, but at least 1: a caret 4 wide that ends at
    // 74 + 72 = 146 gives top 144 and height 2.
    const Case cases[] = {
        {"after typed text", {124.0f, 74.0f, 4.0f, 72.0f}, 30.0f, 90.0f, {154.0f, 144.0f, 60.0f, 2.0f}},
        {"the whole field", {12.0f, 12.0f, 8.0f, 36.0f}, 0.0f, 40.0f, {12.0f, 44.0f, 40.0f, 4.0f}},
        // A small window's line can still be seen.
        {"thin caret", {18.0f, 28.0f, 1.0f, 24.0f}, 5.0f, 6.0f, {23.0f, 51.0f, 1.0f, 1.0f}},
        {"nothing measured", {18.0f, 28.0f, 2.0f, 24.0f}, 5.0f, 5.0f, {23.0f, 51.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositionUnderline(c.caret, c.from, c.to), c.line) << c.name;
    }
}

}  // namespace
}  // namespace spellspin::platform::draw
