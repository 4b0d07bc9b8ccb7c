/*
 * Checks the timing of hints, which two functions share. HintTick runs once per clock tick: it
 * counts a shown hint down, or counts the wait down and starts a search at its end. HintFrame runs
 * between ticks: it fades the rainbows and ends a shown hint once its timer is 0. Both return new
 * timers that the caller must pass to the next call, so the order of the two matters.
 */
#include "game/rules/hint_timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::game {
namespace {

using board::TileKind;

// An easy game's hint rhythm: each clock tick runs the hint tick, and a frame
// step follows before the next tick.
class HintRhythm : public ::testing::Test {
protected:
    const board::WordSet words{std::vector<std::string>{"bell"}};
    HintBoardView view;
    HintTimers timers;
    HintSearchState search;
    RainbowFade fade;

    HintRhythm() {
        view.onsetTexts = {"sp", "b", "c", "m", "r", "l", "h", "d", "s", "t", "st", "p"};
        view.rimeTexts = {"ell", "in", "ay", "ill", "ow", "it", "ew", "ap", "ip", "ash", "ag", "ick"};
    }

    // Runs `ticks` clock ticks; returns the tick numbers on which a search ran.
    std::vector<int> Run(int ticks) {
        std::vector<int> searches;
        for (int tick = 1; tick <= ticks; ++tick) {
            const HintTickOutcome outcome = HintTick(timers, search, view, words);
            timers = outcome.timers;
            search = outcome.search;
            // A value here means that a search ran, even if it matched nothing, as happens with no
            // tile held.
            if (outcome.found) {
                searches.push_back(tick);
            }
            // After tick 9 the timer is 0, and this step ends the hint and sets the wait to 3,
            // which ticks 10, 11 and 12 count off.
            const HintFrameOutcome frame = HintFrame(timers, fade);
            timers = frame.timers;
            fade = frame.fade;
        }
        return searches;
    }
};

TEST_F(HintRhythm, FirstSearchOnTheFifthTickThenThreeTicksAfterEachHintEnds) {
    // Shown for ticks 6 to 9 (timer 4 down to 0), ended by the frame step,
    // then three waiting ticks: searches on 5, 12, 19.
    EXPECT_EQ(Run(20), (std::vector<int>{5, 12, 19}));
}

TEST_F(HintRhythm, SearchStartsWithFreshTriesAndMarksTheHintShown) {
    view.heldOnset = "b";
    timers.hintCountdown = 1;
    search.onsetTries = 11;  // left over from the last search
    const HintTickOutcome outcome = HintTick(timers, search, view, words);
    ASSERT_TRUE(outcome.found.has_value());
    EXPECT_EQ(outcome.found->match, (HintMatch{TileKind::kRime, 1}));
    EXPECT_TRUE(outcome.found->clearAllHints);
    // The tries count from 0 again: slot 1 holds "ell" and matches on the first try. With the 11
    // old tries kept, no tile would have been tried.
    EXPECT_EQ(outcome.search, (HintSearchState{1, 1, 1, 0}));
    EXPECT_EQ(outcome.timers, (HintTimers{true, 4, 5}));
}

TEST_F(HintRhythm, SearchWithNothingHeldStillShowsTheHint) {
    timers.hintCountdown = 1;
    const HintTickOutcome outcome = HintTick(timers, search, view, words);
    ASSERT_TRUE(outcome.found.has_value());
    EXPECT_EQ(outcome.found->match, std::nullopt);
    EXPECT_EQ(outcome.search, search);
    EXPECT_TRUE(outcome.timers.hintShown);
}

// The timers list hintShown, the shown hint's timer and hintCountdown, in that order.
struct TickCase {
    std::string name;
    HintTimers before;
    HintTimers after;
    bool search;
};

class HintTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(HintTickTest, StepsTheCounters) {
    const TickCase& c = GetParam();
    const HintTickOutcome outcome = HintTick(c.before, HintSearchState{}, HintBoardView{},
                                             board::WordSet{});
    EXPECT_EQ(outcome.timers, c.after);
    EXPECT_EQ(outcome.found.has_value(), c.search);
}

// A shown hint's timer stops at 0 instead of going negative, because ending the hint is
// HintFrame's part. While waiting, the timer is set to 5; a countdown that reaches 0 or less
// starts a search and leaves timer 4 and countdown 5.
INSTANTIATE_TEST_SUITE_P(
    Counters, HintTickTest,
    ::testing::Values(TickCase{"ShownRunsDown", {true, 3, 5}, {true, 2, 5}, false},
                      TickCase{"ShownStaysAtZero", {true, 0, 5}, {true, 0, 5}, false},
                      TickCase{"WaitingCountsDown", {false, 3, 5}, {false, 5, 4}, false},
                      TickCase{"WaitingReachesZero", {false, 3, 1}, {true, 4, 5}, true},
                      TickCase{"CountdownBelowZeroAlsoSearches", {false, 5, 0}, {true, 4, 5}, true}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST(HintFrameTest, FadesInByStepsUpToEightTenthsWhileShown) {
    HintTimers timers{true, 4, 5};
    RainbowFade fade;
    float last = 0.0f;
    int applied = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const HintFrameOutcome outcome = HintFrame(timers, fade);
        EXPECT_TRUE(outcome.showRainbows);
        EXPECT_FALSE(outcome.clearAllHints);
        EXPECT_GE(outcome.fade.alpha, last);
        applied += outcome.applyAlpha ? 1 : 0;
        last = outcome.fade.alpha;
        timers = outcome.timers;
        fade = outcome.fade;
    }
    // Sixteen frames change the alpha; the other 24 find it at its upper limit and ask for no
    // update.
    EXPECT_EQ(applied, 16);
    EXPECT_NEAR(fade.alpha, 0.8f, 1e-4f);
    EXPECT_TRUE(fade.fadeIn);
    EXPECT_FALSE(fade.fadeOut);
}

TEST(HintFrameTest, FadesOutByStepsDownToOneTenthWhileWaiting) {
    HintTimers timers{false, 5, 3};
    RainbowFade fade{false, false, 0.8f};
    int applied = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const HintFrameOutcome outcome = HintFrame(timers, fade);
        EXPECT_FALSE(outcome.showRainbows);
        applied += outcome.applyAlpha ? 1 : 0;
        timers = outcome.timers;
        fade = outcome.fade;
    }
    // From 0.8 to about 0.1 in 14 steps is about 0.05 a step; the bounds below show that no
    // fifteenth step follows.
    EXPECT_EQ(applied, 14);
    EXPECT_GT(fade.alpha, 0.05f);
    EXPECT_LE(fade.alpha, 0.1f + 1e-4f);
}

TEST(HintFrameTest, TimerAtZeroEndsTheShownHint) {
    const HintFrameOutcome outcome =
        HintFrame(HintTimers{true, 0, 5}, RainbowFade{true, false, 0.8f});
    EXPECT_TRUE(outcome.clearAllHints);
    // Timer and countdown are both set to 3, and the same frame turns the fade from in to out and
    // clears showRainbows.
    EXPECT_EQ(outcome.timers, (HintTimers{false, 3, 3}));
    EXPECT_FALSE(outcome.fade.fadeIn);
    EXPECT_TRUE(outcome.fade.fadeOut);
    EXPECT_FALSE(outcome.showRainbows);
}

TEST(HintFrameTest, TimerAtZeroWithoutAHintOnlyFadesOut) {
    const HintFrameOutcome outcome =
        HintFrame(HintTimers{false, 0, 2}, RainbowFade{false, false, 0.5f});
    EXPECT_FALSE(outcome.clearAllHints);
    // No hint was shown, so there is nothing to end and the timers stay as they were.
    EXPECT_EQ(outcome.timers, (HintTimers{false, 0, 2}));
    EXPECT_TRUE(outcome.fade.fadeOut);
}

}  // namespace
}  // namespace spellspin::game
