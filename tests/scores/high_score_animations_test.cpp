/*
 * Follows the alpha of the page's title and container image frame by frame while the page fades in
 * and out. A fade in is already pending when a test begins, and each frame then moves the alpha by
 * 0.25 until it reaches 1 or 0. Calling backToMenu turns the fade round from the alpha reached so
 * far.
 */
#include <gtest/gtest.h>

#include "scores_screen.h"

namespace spellspin::scores {
namespace {

// The page opens hidden and is then shown, so it fades in from nothing.
class HighScoreAnimationsTest : public testing::ScoresScreen {
protected:
    HighScoreAnimationsTest() {
        Open(R"({"objects": [{"name": "page", "active": false, "behaviours": ["HighScoreAnimations"], "children": [
            {"name": "titleText", "label": {"text": "scores", "color": [0.2, 0.3, 0.4, 1]}},
            {"name": "pageContainerImage", "image": {"sprite": "scoreBackground", "color": [1, 0.5, 0, 1]}},
            {"name": "scoreBGImage", "image": {"sprite": "scoreBackground"}}]}]})");
        Frames(1);
        Object("page").SetActive(true);
    }

    HighScoreAnimations& Fade() { return On<HighScoreAnimations>("page"); }
    float TitleAlpha() { return Object("titleText").label->color.a; }
    float ImageAlpha() { return Object("pageContainerImage").image->color.a; }
};

TEST_F(HighScoreAnimationsTest, AFadeInTakesFourFramesAndKeepsTheColours) {
    // The fifth value repeats 1.0 to show that the alpha stops there and does not grow further.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float alpha : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(TitleAlpha(), alpha);
        EXPECT_FLOAT_EQ(ImageAlpha(), alpha);
    }
    EXPECT_EQ(Field<HighScoreAnimations>("page", "fadeIn"), "0");
    EXPECT_EQ(Object("titleText").label->color.WithAlpha(1.0f), (platform::Color{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(Object("pageContainerImage").image->color.g, 0.5f);
    // Not in the faded set.
    EXPECT_FLOAT_EQ(Object("scoreBGImage").image->color.a, 1.0f);
}

TEST_F(HighScoreAnimationsTest, BackToMenuDuringAFadeInFadesOutFromWhereItIs) {
    // Two frames give 2 x 0.25 = 0.5, so the way out takes two frames instead of four. The two
    // further zeros below show that the alpha does not go negative.
    Frames(2);
    ASSERT_FLOAT_EQ(TitleAlpha(), 0.5f);
    Fade().backToMenu();
    const float expected[] = {0.25f, 0.0f, 0.0f, 0.0f};
    for (float alpha : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(TitleAlpha(), alpha);
    }
    // Fields are read as text, so a cleared flag and an alpha of zero both appear as "0".
    EXPECT_EQ(Field<HighScoreAnimations>("page", "fadeOut"), "0");
    EXPECT_EQ(Field<HighScoreAnimations>("page", "goBack"), "0");
    EXPECT_EQ(Field<HighScoreAnimations>("page", "curAlpha"), "0");
}

}  // namespace
}  // namespace spellspin::scores
