/*
 * Checks the bot from a single game up to the script verb that plays several. A seeded game is
 * played directly on the engine, the tally is fed fixed scores, the play-bot verb runs through the
 * driver with its printed lines captured, and one game's text line is built from a record filled
 * by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/script/bot.h"
#include "app/script/script_driver.h"
#include "contracts/settings_keys.h"
#include "platform/screens/screen.h"

namespace spellspin::app {
namespace {

TEST(BotTest, PlaysAWholeGameToTheGameOverScreen) {
    DriverOptions options;
    options.seed = 5;
    ScriptDriver driver(options);
    platform::Engine& engine = driver.engine();
    Bot bot(engine, driver.host());

    const BotGame game = bot.PlayGame(false);

    // Ends the test on null, since the next line dereferences the screen.
    ASSERT_NE(engine.screens().current(), nullptr);
    EXPECT_EQ(engine.screens().current()->name(), "Game Over");
    // The opening board always holds "spell", so the bot makes at least one word.
    EXPECT_GT(game.score, 0);
    // The separator follows each word, the last one included, so a single word is enough to find
    // it.
    EXPECT_NE(game.words.find(", "), std::string::npos);
    // A game runs its intro (4 s) and at least its 60-second clock.
    EXPECT_GE(game.frames, 64 * 60);
    // Two jewels for each level, so level 3 gives 6; the store must hold the same number as text.
    EXPECT_EQ(game.jewels, 2 * game.level);
    EXPECT_EQ(engine.services().store().GetText(contracts::keys::kJewels), std::to_string(game.jewels));
}

// `name` serves twice: PrintTo shows it in failure messages, and the suite's name generator makes
// it the end of the test's name.
struct TallyCase {
    std::string name;
    friend void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.name; }
    std::vector<int32_t> scores;
    std::string summary;
};

class BotTallyTest : public ::testing::TestWithParam<TallyCase> {};

TEST_P(BotTallyTest, GivesMeanMedianAndBest) {
    BotTally tally;
    for (int32_t score : GetParam().scores) {
        tally.Add(score);
    }
    EXPECT_EQ(DescribeSummary(tally.games(), tally.Summary()), GetParam().summary);
}

// Even sorts to -6, 10, 20, 40: the median is (10 + 20) / 2 = 15 and the mean 64 / 4 = 16.
// RepeatedMiddle has the mean 44 / 6, shown as 7.3. None must give zeros although there is nothing
// to divide by.
INSTANTIATE_TEST_SUITE_P(
    Scores, BotTallyTest,
    ::testing::Values(TallyCase{"Even", {10, 40, 20, -6}, "games 4: mean 16.0 median 15.0 best 40"},
                      TallyCase{"Odd", {30, 10, 20}, "games 3: mean 20.0 median 20.0 best 30"},
                      // The middle pair falls inside one score's count, then across two.
                      TallyCase{"RepeatedMiddle", {5, 7, 7, 7, 9, 9}, "games 6: mean 7.3 median 7.0 best 9"},
                      TallyCase{"MiddleAcrossTwo", {1, 1, 3, 3}, "games 4: mean 2.0 median 2.0 best 3"},
                      TallyCase{"One", {-2}, "games 1: mean -2.0 median -2.0 best -2"},
                      TallyCase{"None", {}, "games 0: mean 0.0 median 0.0 best 0"}),
    [](const auto& info) { return info.param.name; });

// A long run prints each game as it ends and keeps none of them; `expect`
// still sees the whole output.
TEST(BotVerbTest, PrintsEachGameAsItEndsAndKeepsOnlyTheSummary) {
    DriverOptions options;
    options.seed = 5;
    ScriptDriver driver(options);
    std::vector<std::string> printed;
    driver.PrintAsTheyCome([&printed](const std::string& line) { printed.push_back(line); });

    const ScriptDriver::Outcome played = driver.Run("play-bot 2 easy");

    ASSERT_FALSE(played.error) << *played.error;
    ASSERT_EQ(printed.size(), 2u);
    // rfind with position 0 tries only the start of the line, so a result of 0 means the line
    // begins with this text.
    EXPECT_EQ(printed[0].rfind("game 1: score ", 0), 0u) << printed[0];
    EXPECT_EQ(printed[1].rfind("game 2: score ", 0), 0u) << printed[1];
    // The game lines went to the callback, so the outcome holds the summary alone.
    ASSERT_EQ(played.output.size(), 1u);
    EXPECT_EQ(played.output[0].rfind("games 2: mean ", 0), 0u) << played.output[0];

    // Emptied so that the last check sees only what the second run prints.
    printed.clear();
    // The expected text cannot match, so `expect` fails and its error shows the output it
    // compared. The game line has to be in there and must not have reached the callback.
    const ScriptDriver::Outcome expected = driver.Run("expect play-bot 1 == nothing like this");
    ASSERT_TRUE(expected.error);
    EXPECT_NE(expected.error->find("game 1: score "), std::string::npos) << *expected.error;
    EXPECT_TRUE(printed.empty());
}

TEST(BotSummaryTest, GameLineListsTheWordsWithoutTheLastSeparator) {
    BotGame game;
    game.score = 7;
    game.level = 0;
    game.jewels = 0;
    game.words = "spell, bat, ";
    // No word count is set above, so the 2 has to come from the words' text, whose last separator
    // must not count as a third word.
    EXPECT_EQ(DescribeGame(3, game), "game 3: score 7 level 0 jewels 0 words 2: spell, bat");
}

}  // namespace
}  // namespace spellspin::app
