/*
 * Checks that FocusPause stops a Scheduler by setting its time scale to zero in Leave, and that
 * Return gives the earlier scale back only where a pause of its own is still in force.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/focus_pause.h"
#include "platform/time/scheduler.h"

namespace {

using spellspin::platform::Scheduler;
using spellspin::platform::sdl::FocusPause;

TEST(FocusPause, StopsTheClockAndBringsBackTheScaleItHad) {
    Scheduler scheduler;
    scheduler.SetTimeScale(0.5);
    FocusPause pause;
    pause.Leave(scheduler);
    EXPECT_EQ(scheduler.TimeScale(), 0.0);
    pause.Leave(scheduler);  // minimised after losing focus: still one pause
    // Had the second Leave stored the scale it found, this would bring back 0 and not 0.5.
    pause.Return(scheduler);
    EXPECT_EQ(scheduler.TimeScale(), 0.5);
    EXPECT_FALSE(pause.paused());
}

TEST(FocusPause, AScaleTheGameSetMeanwhileStands) {
    Scheduler scheduler;
    FocusPause pause;
    pause.Leave(scheduler);
    scheduler.SetTimeScale(2.0);
    pause.Return(scheduler);
    EXPECT_EQ(scheduler.TimeScale(), 2.0);
}

TEST(FocusPause, AReturnWithoutALeaveChangesNothing) {
    Scheduler scheduler;
    scheduler.SetTimeScale(0.0);  // the game's own pause
    FocusPause pause;
    pause.Return(scheduler);
    EXPECT_EQ(scheduler.TimeScale(), 0.0);
}

}  // namespace
