/*
 * Checks the one-time bonus for making both title words, which the cases show to be "spell" and
 * "spin". TitleBonusCheck gets the word just made, the text of the words so far and the state of
 * the last call, and returns an award flag and the next state. The word must be in the text before
 * the call, and the returned state must go into the next one.
 */
#include "game/rules/title_bonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::game {
namespace {

// Plays made words through the word check's order: append the word and ", "
// to wordsMade, then take the title-bonus step. Returns the award of each word.
class TitleBonusGame {
public:
    bool Make(const std::string& word) {
        wordsMade_ += word + ", ";
        const TitleBonusStep step = TitleBonusCheck(word, wordsMade_, state_);
        // Without the kept state, the fourth word of OnlyOnce, "spell", would pay again because
        // the text already holds "spin".
        state_ = step.state;
        return step.award;
    }
    const TitleBonusState& state() const { return state_; }

private:
    std::string wordsMade_;
    TitleBonusState state_;
};

struct SequenceCase {
    std::string name;
    std::vector<std::string> words;
    std::vector<bool> awards;
};

class TitleBonusSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TitleBonusSequenceTest, AwardsOnceWhenBothTitleWordsAreMade) {
    const SequenceCase& c = GetParam();
    TitleBonusGame game;
    std::vector<bool> awards;
    for (const std::string& word : c.words) {
        awards.push_back(game.Make(word));
    }
    EXPECT_EQ(awards, c.awards);
}

// In SecondThenFirst, "spin" alone pays nothing, and "spell" pays as soon as it comes because the
// text is then "spin, bat, spell, ".
INSTANTIATE_TEST_SUITE_P(
    Games, TitleBonusSequenceTest,
    ::testing::Values(
        SequenceCase{"FirstThenSecond", {"bell", "spell", "sing", "spin"}, {false, false, false, true}},
        // The second title word made first: the bonus comes with the first.
        SequenceCase{"SecondThenFirst", {"spin", "bat", "spell"}, {false, false, true}},
        SequenceCase{"OnlyOnce", {"spell", "spin", "spin", "spell", "spin"},
                     {false, true, false, false, false}},
        SequenceCase{"OnlyTheFirst", {"spell", "spell", "bell"}, {false, false, false}},
        SequenceCase{"OnlyTheSecond", {"spin", "spin", "tin"}, {false, false, false}},
        SequenceCase{"NeitherTitleWord", {"bay", "sell", "pin"}, {false, false, false}},
        // wordsMade is searched as text: a made word holding "spin" counts.
        SequenceCase{"SecondAsPartOfAWord", {"spell", "spine"}, {false, true}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(TitleBonusCheckTest, TheWordJustMadeCountsOnlyOnceAppended) {
    // The first flag says that the first title word was made, the second that the bonus was given.
    const TitleBonusState firstMade{true, false};
    // The text decides, not the word passed in: "spin" is missing from it, so there is no award.
    EXPECT_FALSE(TitleBonusCheck("spin", "spell, ", firstMade).award);
    const TitleBonusStep step = TitleBonusCheck("spin", "spell, spin, ", firstMade);
    EXPECT_TRUE(step.award);
    EXPECT_EQ(step.state, (TitleBonusState{true, true}));
}

TEST(TitleBonusCheckTest, FirstTitleWordIsRecordedEvenWithoutAnAward) {
    const TitleBonusStep step = TitleBonusCheck("spell", "bell, spell, ", TitleBonusState{});
    EXPECT_FALSE(step.award);
    EXPECT_EQ(step.state, (TitleBonusState{true, false}));
}

TEST(TitleBonusCheckTest, AGivenBonusIsNeverGivenAgain) {
    // Both words are in the text, so it is the second flag that holds the award back.
    const TitleBonusStep step =
        TitleBonusCheck("spell", "spell, spin, spell, ", TitleBonusState{true, true});
    EXPECT_FALSE(step.award);
    EXPECT_EQ(step.state, (TitleBonusState{true, true}));
}

}  // namespace
}  // namespace spellspin::game
