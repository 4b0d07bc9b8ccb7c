/*
 * Checks the simple list, which fills ten prepared rows from the stored scores and hides the rows
 * left over. OpenList builds the layout text in a loop and opens it. Scores have to be stored
 * before that, since the tests read the labels right after opening, without a frame.
 */
#include <gtest/gtest.h>

#include "scores_screen.h"

namespace spellspin::scores {
namespace {

class SimpleListTest : public testing::ScoresScreen {
protected:
    void OpenList() {
        std::string rows;
        std::string names;
        for (int i = 1; i <= 10; ++i) {
            const std::string n = "item" + std::to_string(i);
            // Each row holds three labels named after it, such as item1Rank, item1Name and
            // item1Score, because objects are looked up by name across the screen. The comma goes
            // before each row but the first, as JSON allows none after the last.
            rows += std::string(i == 1 ? "" : ",") + R"({"name": ")" + n + R"(", "behaviours": ["ScoreItem"], "children": [)" +
                    R"({"name": ")" + n + R"(Rank", "label": {}}, {"name": ")" + n + R"(Name", "label": {}},)" +
                    R"({"name": ")" + n + R"(Score", "label": {}}]})";
            names += std::string(i == 1 ? "" : ",") + "\"" + n + "\"";
        }
        // The layout calls the behaviour HighScoreTest, and the tests find it by its class,
        // SimpleScoreList.
        Open(R"({"objects": [{"name": "list", "children": [)" + rows +
             R"(], "behaviours": [{"type": "HighScoreTest", "fields": {"scoreItems": [)" + names + "]}}]}]}");
    }
    std::string Label(const std::string& name) { return platform::Text(Object(name)); }
};

TEST_F(SimpleListTest, ThreeEntriesShowRanksOneToThreeAndHideTheOthers) {
    StoreScores(3);
    OpenList();
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "item" + std::to_string(i);
        EXPECT_TRUE(Object(n).activeSelf());
        EXPECT_EQ(Label(n + "Rank"), std::to_string(i));
        EXPECT_EQ(Label(n + "Name"), "p" + std::to_string(i));
        EXPECT_EQ(Label(n + "Score"), std::to_string(1000 - i * 10));
    }
    for (int i = 4; i <= 10; ++i) {
        EXPECT_FALSE(Object("item" + std::to_string(i)).activeSelf()) << i;
    }
    EXPECT_EQ(Field<SimpleScoreList>("list", "numScores"), "3");
}

TEST_F(SimpleListTest, TenEntriesFillEveryRowAndAnEmptyListNone) {
    StoreScores(10);
    OpenList();
    EXPECT_TRUE(Object("item10").activeSelf());
    EXPECT_EQ(Label("item10Rank"), "10");
    // Removing the first score alone empties the list, although positions 2 to 10 are still
    // stored, because reading stops at the first gap. The list is opened again to read the store
    // anew.
    engine.services().store().Delete("HighScore1score");
    OpenList();
    EXPECT_FALSE(Object("item1").activeSelf());
    EXPECT_EQ(Field<SimpleScoreList>("list", "numScores"), "0");
}

}  // namespace
}  // namespace spellspin::scores
