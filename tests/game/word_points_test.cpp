/*
 * Checks that two labels are read as whole numbers and added, with no value when a label is
 * unreadable or the sum leaves the int32_t range.
 */
#include "game/rules/word_points.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::game {
namespace {

struct PointsCase {
    std::string onset;
    std::string rime;
    // Empty when there is no sum: 2147483647 + 1 has none, while 2147483646 + 1 just reaches the
    // maximum.
    std::optional<int32_t> points;
};

class WordPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(WordPointsTest, AddsBothPointsLabels) {
    const PointsCase& c = GetParam();
    // Comparing optionals tests presence as well as value, so a 0 in place of "no value" fails.
    EXPECT_EQ(WordPoints(c.onset, c.rime), c.points) << c.onset << " + " << c.rime;
}

INSTANTIATE_TEST_SUITE_P(Labels, WordPointsTest,
                         ::testing::Values(PointsCase{"2", "3", 5}, PointsCase{"1", "1", 2},
                                           PointsCase{"4", "3", 7}, PointsCase{"-3", "1", -2},
                                           PointsCase{"a", "1", std::nullopt},
                                           PointsCase{"2", "", std::nullopt},
                                           PointsCase{"2 ", "1", std::nullopt},
                                           PointsCase{"2147483647", "1", std::nullopt},
                                           PointsCase{"-2147483648", "-1", std::nullopt},
                                           PointsCase{"2147483646", "1", 2147483647}));

}  // namespace
}  // namespace spellspin::game
