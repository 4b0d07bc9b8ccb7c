/*
 * Walks the help page through its eight pages in a headless engine and checks which objects are
 * active, which sprite is shown and which words the labels hold. The fixture's constructor opens a
 * fresh layout for each test. The paging tests call the arrow methods directly and step a frame
 * before they look at the result. The page number counts from 0 while sprites and labels count
 * from 1, so pageNum 7 goes with helpPage8 and pageText8.
 */
#include <gtest/gtest.h>

#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "scores/help_texts.h"
#include "scores_screen.h"

namespace spellspin::scores {
namespace {

class HelpPageTest : public testing::ScoresScreen {
protected:
    HelpPageTest() {
        // Text labels exist for the first and the last page only, so the pages between are turned
        // without a label of their own.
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
    // Seven presses reach pageNum 7 and the last two must be ignored. No frame runs between them,
    // so each press has to count when it is made.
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
    // The picture is checked before the press, so the first turn sees the page as it opened.
    for (int page = 1; page <= 8; ++page) {
        EXPECT_EQ(Object("pageImg").image->sprite, "helpPage" + std::to_string(page));
        Help().RightArrow();
        Frames(1);
    }
}

// The page's words live in one table for all three languages: whatever the
// layout's labels hold, the page shows the table's words in the stored
// language, English too.
TEST_F(HelpPageTest, ShowsItsWordsInEachLanguageFromItsOwnTable) {
    for (int32_t lang : {0, 1, 2, 7}) {
        engine.services().store().SetInt(contracts::keys::kLang, lang);
        // No frame follows, so ShowHelp itself has to renew the labels, and pageText8 too,
        // although it is hidden on the first page.
        Help().ShowHelp();
        const HelpTexts& texts = HelpTextsFor(lang);
        EXPECT_EQ(platform::Text(Object("pageText1")), texts.captions[0]) << lang;
        EXPECT_EQ(platform::Text(Object("pageText8")), texts.captions[7]) << lang;
    }
    EXPECT_EQ(HelpTextsFor(7).title, HelpTextsFor(0).title);
    EXPECT_EQ(HelpTextsFor(0).title, "how to play");
    EXPECT_EQ(HelpTextsFor(1).title, "comment jouer");
}

}  // namespace
}  // namespace spellspin::scores
