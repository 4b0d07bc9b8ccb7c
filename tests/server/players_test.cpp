/*
 * Pins down the rules of the player store: what is refused for unknown keys, how counters change,
 * how a key is tied to one kind of account, how themes add up and how leaderboards are sorted. The
 * tests take their database from the shared store fixture and are parameterised over its backends
 * by the macro at the end, so an expectation here has to hold for each of them.
 */
#include "server/store/players.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace spellspin::server {
namespace {

class PlayersTest : public testing::StoreTest {
protected:
    // A new object for each call, so a value read back cannot come from something an earlier
    // Players object remembered.
    Players players() { return Players(db()); }
};

TEST_P(PlayersTest, NothingIsStoredForAKeyNobodyRegistered) {
    EXPECT_FALSE(players().Write("stranger", Counter::Jewels, 10));
    EXPECT_FALSE(players().Write("", Counter::BestScore, 10));
    EXPECT_FALSE(players().AddTheme("stranger", 2));
    EXPECT_FALSE(players().Read("stranger", Counter::Jewels));
    EXPECT_FALSE(players().KeyTaken("stranger"));
}

TEST_P(PlayersTest, TotalsAreSetAndTheBestScoreOnlyRises) {
    ASSERT_TRUE(players().Add("fb1", PlayerKind::Facebook, "Ann", 1));
    // A registered key reads as 0, while an unknown one above reads as no value.
    EXPECT_EQ(players().Read("fb1", Counter::Jewels), 0);
    EXPECT_TRUE(players().Write("fb1", Counter::Jewels, 250));
    // Totals are replaced, even by less: 250 and then 40 leaves 40.
    EXPECT_TRUE(players().Write("fb1", Counter::Jewels, 40));
    EXPECT_EQ(players().Read("fb1", Counter::Jewels), 40);
    EXPECT_TRUE(players().Write("fb1", Counter::BestScore, 150));
    // The lower score leaves 150 in place and still returns true, so the result does not tell
    // whether the value rose.
    EXPECT_TRUE(players().Write("fb1", Counter::BestScore, 120));
    EXPECT_EQ(players().Read("fb1", Counter::BestScore), 150);
    // The largest 32-bit signed value must survive the trip through the column.
    EXPECT_TRUE(players().Write("fb1", Counter::Trophies, 2147483647));
    EXPECT_EQ(players().Read("fb1", Counter::Trophies), 2147483647);
}

TEST_P(PlayersTest, AKeyIsBoundOnceAcrossAllKinds) {
    ASSERT_TRUE(players().Add("k", PlayerKind::Apple, "pick username", 1));
    EXPECT_FALSE(players().Add("k", PlayerKind::Apple, "other", 2));
    // The kind does not make a second key: "k" is taken for Facebook as well once Apple has it.
    EXPECT_FALSE(players().Add("k", PlayerKind::Facebook, "other", 2));
    EXPECT_TRUE(players().Has("k", PlayerKind::Apple));
    EXPECT_FALSE(players().Has("k", PlayerKind::Facebook));
    EXPECT_FALSE(players().Rename("k", PlayerKind::Facebook, "thief"));
    EXPECT_TRUE(players().NameTaken("pick username"));
    EXPECT_FALSE(players().NameTaken("thief"));
}

TEST_P(PlayersTest, ThemesAccumulate) {
    ASSERT_TRUE(players().Add("k", PlayerKind::Facebook, "", 1));
    EXPECT_EQ(players().Themes("k"), 0u);
    EXPECT_TRUE(players().AddTheme("k", 2));
    EXPECT_TRUE(players().AddTheme("k", 4));
    // Adding a theme again succeeds and changes nothing; bits 2 and 4 give 4 + 16 = 20.
    EXPECT_TRUE(players().AddTheme("k", 2));
    EXPECT_EQ(players().Themes("k"), (1u << 2) | (1u << 4));
}

TEST_P(PlayersTest, BoardsAreBestFirstWithTiesInAccountOrder) {
    // Two ties, b with e at 70 and a with c at 50, fall in the order the accounts were added; d is
    // left out for its 0.
    const std::pair<const char*, int> scores[] = {{"a", 50}, {"b", 70}, {"c", 50}, {"d", 0}, {"e", 70}};
    for (const auto& [key, score] : scores) {
        ASSERT_TRUE(players().Add(key, PlayerKind::Facebook, key, 1));
        ASSERT_TRUE(players().Write(key, Counter::BestScore, score));
    }
    const auto rows = players().Board(Ranking::Scores, 8);
    std::vector<std::string> order;
    for (const auto& row : rows) {
        order.push_back(row.username + ":" + std::to_string(row.value));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b:70", "e:70", "a:50", "c:50"}));
    EXPECT_EQ(players().Board(Ranking::Scores, 2).size(), 2u);
    // Nobody has a trophy yet, and zeros are not listed, so the board is empty rather than five
    // rows of 0.
    EXPECT_TRUE(players().Board(Ranking::Trophies, 8).empty());
}

SPELLSPIN_ON_EVERY_BACKEND(PlayersTest);

}  // namespace
}  // namespace spellspin::server
