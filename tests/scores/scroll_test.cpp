/*
 * Checks that the texture offset grows with time at the layout's scrollSpeed, or at 0.5 a second
 * when none is given, and wraps at 1. Sixty frames count as one second, so 30 frames at 0.25 add
 * 0.125.
 */
#include <gtest/gtest.h>

#include "scores_screen.h"

namespace spellspin::scores {
namespace {

class ScrollTest : public testing::ScoresScreen {};

TEST_F(ScrollTest, TheTextureMovesByTheRateEachSecondAndWrapsRound) {
    Open(R"({"objects": [{"name": "bg", "renderer": {"material": "bgClassic", "offset": [0.3, 0.7]},
                          "behaviours": [{"type": "Scroll", "fields": {"scrollSpeed": 0.25}}]}]})");
    Frames(60);
    // The layout's offset of 0.3 and 0.7 is replaced, not added to, otherwise this would be 0.55.
    EXPECT_FLOAT_EQ(Object("bg").renderer->offsetX, 0.25f);
    EXPECT_FLOAT_EQ(Object("bg").renderer->offsetY, 0.0f);
    Frames(60 * 3);
    EXPECT_NEAR(Object("bg").renderer->offsetX, 0.0f, 1e-5f);  // 1.0 repeats as 0
    Frames(30);
    EXPECT_FLOAT_EQ(Object("bg").renderer->offsetX, 0.125f);
}

TEST_F(ScrollTest, TheRateIsHalfATextureASecondUnlessTheLayoutSays) {
    Open(R"({"objects": [{"name": "bg", "renderer": {"material": "bgClassic"}, "behaviours": ["Scroll"]}]})");
    Frames(30);
    EXPECT_FLOAT_EQ(Object("bg").renderer->offsetX, 0.25f);
}

}  // namespace
}  // namespace spellspin::scores
