#include <gtest/gtest.h>

#include "scores_screen.h"

namespace spellspin::scores {
namespace {

class HelpPageTest : public testing::ScoresScreen {
protected:
    HelpPageTest() {
        Open(R"({"objects": [{"name": "help", "behaviours": ["HelpPage"], "children": [
            {"name": "pageImg", "image": {"sprite": "helpPage1"}},
            {"name": "pageText1", "label": {"text": "one"}}, {"name": "pageText8", "label": {"text": "eight"}},
            {"name": "leftArrow", "button": {"operation": "LeftArrow"}},
            {"name": "rightArrow", "button": {"operation": "RightArrow"}}]}]})");
        Frames(1);
    }

    HelpPage& Help() { return On<HelpPage>("help"); }
    std::string Page() { return Field<HelpPage>("help", "pageNum"); }
    bool Shown(const char* name) { return Object(name).activeSelf(); }
};

TEST_F(HelpPageTest, TheFirstPageHidesTheLeftArrowAndALeftPressChangesNothing) {
    EXPECT_FALSE(Shown("leftArrow"));
    EXPECT_TRUE(Shown("rightArrow"));
    Help().LeftArrow();
    Frames(1);
    EXPECT_EQ(Page(), "0");
    EXPECT_EQ(Object("pageImg").image->sprite, "helpPage1");
    EXPECT_TRUE(Shown("pageText1"));
    EXPECT_FALSE(Shown("pageText8"));
}

TEST_F(HelpPageTest, TheLastPageHidesTheRightArrowAndGoesNoFurther) {
    for (int i = 0; i < 9; ++i) {
        Help().RightArrow();
    }
    Frames(1);
    EXPECT_EQ(Page(), "7");
    EXPECT_EQ(Object("pageImg").image->sprite, "helpPage8");
    EXPECT_FALSE(Shown("rightArrow"));
    EXPECT_TRUE(Shown("leftArrow"));
    EXPECT_TRUE(Shown("pageText8"));
    EXPECT_FALSE(Shown("pageText1"));
    Help().LeftArrow();
    Frames(1);
    EXPECT_EQ(Object("pageImg").image->sprite, "helpPage7");
    EXPECT_TRUE(Shown("rightArrow"));
}

TEST_F(HelpPageTest, EveryPageShowsItsOwnPicture) {
    for (int page = 1; page <= 8; ++page) {
        EXPECT_EQ(Object("pageImg").image->sprite, "helpPage" + std::to_string(page));
        Help().RightArrow();
        Frames(1);
    }
}

}  // namespace
}  // namespace spellspin::scores
