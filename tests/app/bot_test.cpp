#include <gtest/gtest.h>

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

    ASSERT_NE(engine.screens().current(), nullptr);
    EXPECT_EQ(engine.screens().current()->name(), "Game Over");
    // The opening board always holds "spell", so the bot makes at least one word.
    EXPECT_GT(game.score, 0);
    EXPECT_NE(game.words.find(", "), std::string::npos);
    // A game runs its intro (4 s) and at least its 60-second clock.
    EXPECT_GE(game.frames, 64 * 60);
    EXPECT_EQ(game.jewels, 2 * game.level);
    EXPECT_EQ(engine.services().store().GetText(contracts::keys::kJewels), std::to_string(game.jewels));
}

TEST(BotSummaryTest, GivesMeanMedianAndBest) {
    std::vector<BotGame> games(4);
    games[0].score = 10;
    games[1].score = 40;
    games[2].score = 20;
    games[3].score = -6;
    const BotSummary s = Summarise(games);
    EXPECT_DOUBLE_EQ(s.mean, 16.0);
    EXPECT_DOUBLE_EQ(s.median, 15.0);
    EXPECT_EQ(s.best, 40);
    EXPECT_EQ(DescribeSummary(games.size(), s), "games 4: mean 16.0 median 15.0 best 40");
}

TEST(BotSummaryTest, GameLineListsTheWordsWithoutTheLastSeparator) {
    BotGame game;
    game.score = 7;
    game.level = 0;
    game.jewels = 0;
    game.words = "spell, bat, ";
    EXPECT_EQ(DescribeGame(3, game), "game 3: score 7 level 0 jewels 0 words 2: spell, bat");
}

}  // namespace
}  // namespace spellspin::app
