/*
 * Drives the score and trophy boards over HTTP and checks the text they send back. Each test adds
 * players by key, posts totals for those keys and reads a board as one string of "name: total"
 * entries, which Lines cuts apart at the ≠ sign.
 */
#include "server_fixture.h"

namespace spellspin::server::testing {
namespace {

using BoardsTest = ServerTest;

// N separators give n + 1 entries, so "a: 2≠b: 1" gives two. Empty text gives one empty entry, not
// none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    const std::string separator = "≠";
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // On the last entry end is npos, and substr cuts the oversized count off at the end of the
        // text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + separator.size();
    }
}

TEST_P(BoardsTest, ScoresAreBestFirstAtMostEightWithTiesInAStableOrder) {
    // Ten players for eight places, with ties at 90 and at 50; the scores 20 and 10 must drop off.
    const std::vector<std::pair<std::string, std::string>> players = {
        {"p1", "50"}, {"p2", "90"}, {"p3", "50"}, {"p4", "10"}, {"p5", "70"},
        {"p6", "90"}, {"p7", "30"}, {"p8", "20"}, {"p9", "60"}, {"p10", "40"}};
    for (const auto& [key, score] : players) {
        AddPlayer(key, "name " + key);
        Get("/user_update_score.php", {{"user_id", key}, {"high_score", score}});
    }
    const auto lines = Lines(Body("/get_scores.php"));
    EXPECT_EQ(lines, (std::vector<std::string>{"name p2: 90", "name p6: 90", "name p5: 70", "name p9: 60",
                                               "name p1: 50", "name p3: 50", "name p10: 40", "name p7: 30"}));
    EXPECT_EQ(Body("/get_scores.php"), Body("/get_scores.php"));
}

TEST_P(BoardsTest, NamesAreCleanedOfSeparators) {
    // Left in the name, the ≠ would split this entry in two and the board would show three lines.
    AddPlayer("fb-1", "A≠nn");
    AddPlayer("fb-2", "");
    Get("/user_update_trophies.php", {{"user_id", "fb-1"}, {"trophies", "4"}});
    Get("/user_update_trophies.php", {{"user_id", "fb-2"}, {"trophies", "2"}});
    const auto lines = Lines(Body("/get_trophies.php"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Ann: 4");
    EXPECT_TRUE(lines[1].starts_with("player ")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(": 2")) << lines[1];
}

TEST_P(BoardsTest, NamesWithLineBreaksAreRefused) {
    const HttpResult result = Get("/fb_register_user.php", {{"id", "fb-1"}, {"username", "Ann\nBob"}});
    EXPECT_EQ(result.status, 400);
    EXPECT_EQ(Get("/user_get_jewels.php", {{"id", "fb-1"}}).status, 404);
}

TEST_P(BoardsTest, EmptyBoardsAreEmpty) {
    AddPlayer("fb-1");
    EXPECT_EQ(Body("/get_scores.php"), "");
    EXPECT_EQ(Body("/get_trophies.php"), "");
}

TEST_P(BoardsTest, ARegisteredFacebookIdIsRenamedNeverRebound) {
    AddPlayer("fb-1", "Ann");
    Get("/user_update_score.php", {{"user_id", "fb-1"}, {"high_score", "10"}});
    // The second registration gets a reply that passes no test, yet the name changes and the score
    // of 10 stays.
    const std::string again = Body("/fb_register_user.php", {{"id", "fb-1"}, {"username", "Annie"}});
    EXPECT_FALSE(PassesSomeTest(again)) << again;
    EXPECT_EQ(Body("/get_scores.php"), "Annie: 10");
    EXPECT_EQ(Body("/user_get_score.php", {{"id", "fb-1"}}), "10");
}

SPELLSPIN_ON_EVERY_BACKEND(BoardsTest);

}  // namespace
}  // namespace spellspin::server::testing
