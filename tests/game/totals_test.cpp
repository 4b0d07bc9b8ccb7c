/*
 * Checks how a won amount is added to a total that is kept as text. A table of cases feeds one
 * shared body, which compares the sum, its text form and the number of notes, and two further
 * tests read the wording of a note. A sum that needs no correction comes back without notes, while
 * a held sum or an unreadable stored text leaves one.
 */
#include "game/rules/totals.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace spellspin::game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct TotalCase {
    std::string stored;
    int32_t won;
    // Unreadable stored text counts as 0 as a whole, so "12a" with 2 won gives 2 and not 14.
    int32_t total;
    std::size_t notes;
};

class AddToStoredTotalTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(AddToStoredTotalTest, AddsTheWonAmountWithinRange) {
    const TotalCase& c = GetParam();
    const TotalUpdate update = AddToStoredTotal("jewels", c.stored, c.won);
    EXPECT_EQ(update.total, c.total) << "stored \"" << c.stored << "\" + " << c.won;
    EXPECT_EQ(update.text, std::to_string(c.total));
    EXPECT_EQ(update.notes.size(), c.notes);
    for (const std::string& note : update.notes) {
        EXPECT_NE(note.find("\"jewels\""), std::string::npos) << note;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Totals, AddToStoredTotalTest,
    ::testing::Values(TotalCase{"0", 6, 6, 0}, TotalCase{"120", 0, 120, 0},
                      TotalCase{"40", 60, 100, 0},
                      TotalCase{"-5", 6, 6, 1}, TotalCase{"-0", 2, 2, 1},  // a total has no sign
                      TotalCase{"", 5, 5, 0},  // an absent key reads as the empty text
                      TotalCase{"2147483600", 47, kMax, 0},
                      TotalCase{"2147483647", 1, kMax, 1},
                      TotalCase{"2147483640", 60, kMax, 1},
                      TotalCase{"abc", 6, 6, 1}, TotalCase{"12a", 2, 2, 1},
                      TotalCase{" 5", 3, 3, 1}, TotalCase{"+5", 3, 3, 1},
                      TotalCase{"2147483648", 3, 3, 1}, TotalCase{"1e9", 0, 0, 1},
                      TotalCase{"-2147483648", 4, 4, 1},
                      TotalCase{"3", -5, 0, 1}));  // held at 0, never below

TEST(AddToStoredTotalTest, HeldSumSaysWhatWasCut) {
    // 2147483646 + 20 is 2147483666, which is 19 past the int32_t maximum. The note must carry
    // that full sum, so it cannot come from 32-bit arithmetic.
    const TotalUpdate update = AddToStoredTotal("trophies", "2147483646", 20);
    EXPECT_EQ(update.text, "2147483647");
    ASSERT_EQ(update.notes.size(), 1u);
    EXPECT_NE(update.notes[0].find("\"trophies\""), std::string::npos);
    EXPECT_NE(update.notes[0].find("2147483666"), std::string::npos) << update.notes[0];
}

TEST(AddToStoredTotalTest, UnreadableTotalSaysItCountsAsZero) {
    // "-5" is refused just like "lots": the result is 0 + 2 = 2, not -3 held at 0.
    for (const char* stored : {"lots", "-5"}) {
        const TotalUpdate update = AddToStoredTotal("trophies", stored, 2);
        EXPECT_EQ(update.text, "2");
        ASSERT_EQ(update.notes.size(), 1u);
        EXPECT_NE(update.notes[0].find("counting it as 0"), std::string::npos) << update.notes[0];
    }
}

}  // namespace
}  // namespace spellspin::game
