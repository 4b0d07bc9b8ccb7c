/*
 * Pins down the text form of the score board, from single names up to the joined whole. Names are
 * cleaned first, then each row becomes one line, and the lines are joined with a separator that a
 * cleaned name cannot contain. That order is what lets a reader split the text back into rows.
 */
#include "server/protocol/board_lines.h"

#include <gtest/gtest.h>

namespace spellspin::server {
namespace {

TEST(BoardLines, CleanNameRemovesSeparatorsAndLineBreaks) {
    EXPECT_EQ(CleanName("Ann"), "Ann");
    EXPECT_EQ(CleanName("A≠nn"), "Ann");
    EXPECT_EQ(CleanName("≠≠"), "");
    EXPECT_EQ(CleanName("Ann\nBob"), "Ann Bob");
    EXPECT_EQ(CleanName("Ann\r\n"), "Ann");
    // The bytes are U+2028, the Unicode line separator. The literal is split because the B of Bob
    // is a hex digit and would be read into the escape.
    EXPECT_EQ(CleanName("Ann\xe2\x80\xa8" "Bob"), "Ann Bob");
    EXPECT_EQ(CleanName("  Zoë 每日  "), "Zoë 每日");
    // These signs share their first two UTF-8 bytes with the separator, so removal has to match
    // the whole character.
    EXPECT_EQ(CleanName("≈ and ≤ stay"), "≈ and ≤ stay");
}

TEST(BoardLines, ALineShowsTheNameOrTheAccountNumber) {
    EXPECT_EQ(BoardLine({7, "Ann", 120}), "Ann: 120");
    EXPECT_EQ(BoardLine({7, "", 120}), "player 7: 120");
    // The name is not empty as given but cleans to nothing, so the fallback must be chosen after
    // cleaning.
    EXPECT_EQ(BoardLine({9, "≠\n", 3}), "player 9: 3");
}

TEST(BoardLines, TextJoinsAtMostEightLinesBestFirst) {
    std::vector<BoardRow> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back({i + 1, "p" + std::to_string(i), 100 - i});
    }
    const std::string text = BoardText(rows);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(kLineSeparator, start);
        // On the last line end is npos, and substr cuts the oversized length down to the rest of
        // the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + kLineSeparator.size();
    }
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.front(), "p0: 100");
    // Scores run from 100 down to 91, so the eighth row has 93 and the last two are dropped.
    EXPECT_EQ(lines.back(), "p7: 93");
}

TEST(BoardLines, AnEmptyBoardIsTheEmptyText) { EXPECT_EQ(BoardText({}), ""); }

TEST(BoardLines, ASeparatorInANameNeverSplitsALine) {
    const std::string text = BoardText({{1, "a≠b", 5}, {2, "c", 4}});
    EXPECT_EQ(text, "ab: 5≠c: 4");
}

}  // namespace
}  // namespace spellspin::server
