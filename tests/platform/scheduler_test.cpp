/*
 * Tests delayed calls on a fixed frame clock, with no window or real waiting. A test gives a
 * target named operations, asks the scheduler to invoke them after a delay, then steps frames;
 * each tick's length goes into the scheduler, which runs what has come due. Runs are recorded with
 * their frame number, so expectations are exact frames rather than tolerances. The tests also
 * cover cancelling, changing the time scale and how long a still window may sleep.
 */
#include "platform/time/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/time/frame_clock.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One run of a delayed call: which target, which operation, on which frame.
struct Call {
    // Stored as a copy, so the record stays readable after the target has been destroyed.
    std::string who;
    std::string name;
    int64_t frame;
    bool operator==(const Call&) const = default;
};

// Holds the scheduler, the clock and the record of runs for one test. Declare it before the
// targets: locals end in reverse order, and a target's destructor still calls the scheduler in
// here.
class Headless {
public:
    // Steps one frame and gives back descriptions of the calls whose target did not know the
    // operation.
    std::vector<std::string> Frame() { return scheduler.Advance(clock.Tick()); }
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> unknown;
        for (int i = 0; i < count; ++i) {
            for (auto& u : Frame()) {
                unknown.push_back(std::move(u));
            }
        }
        return unknown;
    }

    Scheduler scheduler;
    FrameClock clock;
    std::vector<Call> runs;
};

// A target whose operations are set by each test; every run is recorded.
class Target final : public OperationTarget {
public:
    Target(std::string who, Headless& world) : who_(std::move(who)), world_(world) {}
    // The scheduler knows its targets by reference, so pending calls have to go before the target
    // does.
    ~Target() override { world_.scheduler.CancelOwner(*this); }

    // With no action given, the operation does nothing but still counts as known, so its runs are
    // recorded. Setting a name again replaces its action.
    void On(std::string name, std::function<void()> action = [] {}) { actions_[std::move(name)] = std::move(action); }

    bool RunOperation(std::string_view name) override {
        auto it = actions_.find(std::string(name));
        if (it == actions_.end()) {
            // False tells the scheduler that the operation is unknown, and nothing is recorded.
            return false;
        }
        // Recorded before the action runs, so the list shows the order in which calls began,
        // whatever the action goes on to schedule, cancel or destroy.
        world_.runs.push_back({who_, std::string(name), world_.clock.frame()});
        it->second();
        return true;
    }
    std::string DescribeTarget() const override { return "Target " + who_; }

private:
    std::string who_;
    Headless& world_;
    std::map<std::string, std::function<void()>> actions_;
};

TEST(FrameClockTest, SixtyFramesAreExactlyOneSecond) {
    FrameClock clock;
    int64_t total = 0;
    for (int i = 0; i < 600; ++i) {
        total += clock.Tick();
        // A sixtieth of a second is no whole number of microseconds, so single ticks differ in
        // length. Their sum must still meet the full second every 60 frames, with no rounding left
        // over.
        if (clock.frame() % 60 == 0) {
            EXPECT_EQ(total, clock.frame() / 60 * 1'000'000) << "frame " << clock.frame();
        }
    }
    // Times are rounded down from the exact value: 1,000,000 / 60 is 16,666.67 and 59 times that
    // is 983,333.33.
    EXPECT_EQ(FrameClock::TimeOfFrame(1), 16'666);
    EXPECT_EQ(FrameClock::TimeOfFrame(59), 983'333);
}

struct DueCase {
    std::string name;
    // GoogleTest finds this friend through its argument and prints the case's name on failure, not
    // the raw bytes of the struct.
    friend void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }
    double seconds;
    int64_t frame;
};

class DueFrameTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueFrameTest, RunsOnTheFirstFrameAtOrAfterItsTime) {
    Headless world;
    Target target("t", world);
    target.On("Go");
    world.scheduler.Invoke(target, "Go", GetParam().seconds);
    // Runs on past the latest case, frame 150, so a second, unwanted run would show up too.
    world.Frames(200);
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Go", GetParam().frame}));
}

// Frame 1 ends at 16,666 us, so 0.016 s is due within it, while 0.0167 s, or 16,700 us, has to
// wait for frame 2. Likewise 0.99 s misses frame 59 at 983,333 us and runs on frame 60, and a
// single microsecond over one second moves the call to frame 61. A negative delay counts as due at
// once.
INSTANTIATE_TEST_SUITE_P(Delays, DueFrameTest,
                         ::testing::Values(DueCase{"Now", 0.0, 1}, DueCase{"Negative", -3.0, 1},
                                           DueCase{"WithinFirstFrame", 0.016, 1},
                                           DueCase{"JustAfterFirstFrame", 0.0167, 2},
                                           DueCase{"HalfSecond", 0.5, 30}, DueCase{"JustUnderOneSecond", 0.99, 60},
                                           DueCase{"OneSecond", 1.0, 60}, DueCase{"JustOverOneSecond", 1.000001, 61},
                                           DueCase{"TwoAndAHalfSeconds", 2.5, 150}),
                         [](const auto& info) { return info.param.name; });

// A window that sleeps while its picture stands still wakes for the earliest
// delayed call, in real time at the present time scale.
TEST(SchedulerTest, TellsTheRealTimeUntilTheEarliestCall) {
    Headless world;
    Target target("t", world);
    target.On("Go");
    EXPECT_EQ(world.scheduler.RealUsUntilNextCall(), std::nullopt);
    world.scheduler.Invoke(target, "Go", 2.0);
    world.scheduler.Invoke(target, "Go", 0.5);
    // The call scheduled second is due first, so the answer goes by due time and not by the order
    // of the requests.
    EXPECT_EQ(world.scheduler.RealUsUntilNextCall(), 500'000);
    world.scheduler.SetTimeScale(0.5);
    // At half speed, 500,000 us of game time take twice as long in real time.
    EXPECT_EQ(world.scheduler.RealUsUntilNextCall(), 1'000'000);
    world.scheduler.SetTimeScale(0.0);
    // With game time stopped no call will ever come due, which reads the same as having none.
    EXPECT_EQ(world.scheduler.RealUsUntilNextCall(), std::nullopt);
    world.scheduler.SetTimeScale(1.0);
    world.scheduler.Advance(600'000);
    // The step of 600,000 us has run the call due at 500,000, and the one due at 2,000,000 is
    // 1,400,000 away.
    EXPECT_EQ(world.scheduler.RealUsUntilNextCall(), 1'400'000);
}

// A still picture may go without frames until the next call is due, but
// never longer than the bound that rules counting updates rely on.
TEST(SchedulerTest, AStillPictureWaitsForTheNextCallAtMostTheLongestStill) {
    Headless world;
    Target target("t", world);
    target.On("Go");
    EXPECT_EQ(world.scheduler.StillWaitUs(), Scheduler::kLongestStillUs);
    world.scheduler.Invoke(target, "Go", 5.0);
    // Five seconds lie beyond the bound, so the bound is the answer; the call at 0.03 s added next
    // lies under it.
    EXPECT_EQ(world.scheduler.StillWaitUs(), Scheduler::kLongestStillUs);
    world.scheduler.Invoke(target, "Go", 0.03);
    EXPECT_EQ(world.scheduler.StillWaitUs(), 30'000);
    world.scheduler.Advance(40'000);
    EXPECT_EQ(world.scheduler.StillWaitUs(), Scheduler::kLongestStillUs);
    world.scheduler.SetTimeScale(100.0);
    // After the step of 40,000 us the five-second call has 4,960,000 us of game time left. At a
    // scale of 100 that is 49,600 us of real time, now shorter than the bound.
    EXPECT_EQ(world.scheduler.StillWaitUs(), 49'600);
}

TEST(SchedulerTest, DueCallsRunByDueTimeThenInSchedulingOrder) {
    Headless world;
    Target a("a", world);
    Target b("b", world);
    for (const char* name : {"First", "Second", "Third", "Early", "Late"}) {
        a.On(name);
        b.On(name);
    }
    // The three calls due at 1.0 s alternate between two owners, so running them owner by owner
    // would break the expected order.
    world.scheduler.Invoke(a, "First", 1.0);
    world.scheduler.Invoke(b, "Second", 1.0);
    world.scheduler.Invoke(a, "Late", 0.99);  // same frame as the ties, earlier due time
    world.scheduler.Invoke(b, "Early", 0.5);
    world.scheduler.Invoke(a, "Third", 1.0);
    world.Frames(60);
    EXPECT_THAT(world.runs, ElementsAre(Call{"b", "Early", 30}, Call{"a", "Late", 60}, Call{"a", "First", 60},
                                        Call{"b", "Second", 60}, Call{"a", "Third", 60}));
}

TEST(SchedulerTest, SameNameInvokedTwiceGivesTwoCalls) {
    Headless world;
    Target t("t", world);
    t.On("Tick");
    world.scheduler.Invoke(t, "Tick", 1.0);
    world.scheduler.Invoke(t, "Tick", 2.0);
    EXPECT_EQ(world.scheduler.PendingFor(t, "Tick"), 2u);
    // Each run takes away its own call and leaves the other of the same name pending.
    world.Frames(120);
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Tick", 60}, Call{"t", "Tick", 120}));
    EXPECT_EQ(world.scheduler.PendingFor(t), 0u);
}

TEST(SchedulerTest, CallScheduledWhileAFrameRunsWaitsForALaterFrame) {
    Headless world;
    Target t("t", world);
    t.On("Echo");
    t.On("Spawn", [&] {
        world.scheduler.Invoke(t, "Echo", 0.0);
        world.scheduler.Invoke(t, "Echo", -1.0);  // already due, still not this frame
    });
    world.scheduler.Invoke(t, "Spawn", 0.5);
    world.Frames(30);
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Spawn", 30}));
    // Both calls are held back rather than lost. Being overdue gives the second no way into the
    // running frame either.
    EXPECT_EQ(world.scheduler.PendingFor(t, "Echo"), 2u);
    world.Frame();
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Spawn", 30}, Call{"t", "Echo", 31}, Call{"t", "Echo", 31}));
}

TEST(SchedulerTest, ZeroDelayChainRunsOncePerFrame) {
    Headless world;
    Target t("t", world);
    // The action schedules itself with no delay. If a new call could join the frame that is
    // running, this chain would never let the first frame end.
    t.On("Again", [&] { world.scheduler.Invoke(t, "Again", 0.0); });
    world.scheduler.Invoke(t, "Again", 0.0);
    world.Frames(5);
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Again", 1}, Call{"t", "Again", 2}, Call{"t", "Again", 3},
                                        Call{"t", "Again", 4}, Call{"t", "Again", 5}));
}

TEST(SchedulerTest, OneSecondChainFiresOnEverySixtiethFrameWithoutDrift) {
    Headless world;
    Target clock("clock", world);
    // Each link is scheduled from within the call before it, so an error in one link would carry
    // on into the next. Frame 60 falls exactly on 1,000,000 us, which keeps the chain on multiples
    // of 60.
    clock.On("CountDown", [&] { world.scheduler.Invoke(clock, "CountDown", 1.0); });
    world.scheduler.Invoke(clock, "CountDown", 1.0);
    world.Frames(600);
    std::vector<int64_t> frames;
    for (const Call& run : world.runs) {
        frames.push_back(run.frame);
    }
    EXPECT_THAT(frames, ElementsAre(60, 120, 180, 240, 300, 360, 420, 480, 540, 600));
    EXPECT_EQ(world.scheduler.GameTimeUs(), 10'000'000);
    EXPECT_EQ(world.scheduler.RunningTimeUs(), 10'000'000);
    // Asked a second time, to show that reading the running time does not move it.
    EXPECT_EQ(world.scheduler.RunningTimeUs(), 10'000'000);
}

TEST(SchedulerTest, CancelOwnerDropsEveryCallOfThatOwnerOnly) {
    Headless world;
    Target gone("gone", world);
    Target kept("kept", world);
    gone.On("Tick");
    kept.On("Tick");
    world.scheduler.Invoke(gone, "Tick", 0.5);
    world.scheduler.Invoke(gone, "Tick", 0.5);
    world.scheduler.Invoke(gone, "Other", 2.0);
    world.scheduler.Invoke(kept, "Tick", 0.5);
    world.scheduler.CancelOwner(gone);
    EXPECT_EQ(world.scheduler.PendingFor(gone), 0u);
    EXPECT_EQ(world.scheduler.PendingFor(kept), 1u);
    // Three seconds of frames, long enough for the cancelled call at 2.0 s to show itself if it
    // had survived.
    world.Frames(180);
    EXPECT_THAT(world.runs, ElementsAre(Call{"kept", "Tick", 30}));
}

TEST(SchedulerTest, CancelFromInsideARunningCallSkipsTheRestOfThatFrame) {
    Headless world;
    Target killer("killer", world);
    Target victim("victim", world);
    // When this runs, one Tick of the victim has already been made and another is due in the same
    // frame. The cancel has to reach that one as well as the later call, without disturbing the
    // killer's own After.
    killer.On("Kill", [&] { world.scheduler.CancelOwner(victim); });
    killer.On("After");
    victim.On("Tick");
    victim.On("Later");
    world.scheduler.Invoke(victim, "Tick", 1.0);
    world.scheduler.Invoke(killer, "Kill", 1.0);
    world.scheduler.Invoke(victim, "Tick", 1.0);  // same frame, after the cancel
    world.scheduler.Invoke(killer, "After", 1.0);
    world.scheduler.Invoke(victim, "Later", 3.0);
    world.Frames(240);
    EXPECT_THAT(world.runs, ElementsAre(Call{"victim", "Tick", 60}, Call{"killer", "Kill", 60},
                                        Call{"killer", "After", 60}));
}

TEST(SchedulerTest, OwnerCancelledInsideAFrameCanScheduleAgainForLaterFrames) {
    Headless world;
    Target t("t", world);
    t.On("Restart", [&] {
        world.scheduler.CancelOwner(t);
        world.scheduler.Invoke(t, "Tick", 0.0);
    });
    t.On("Tick");
    world.scheduler.Invoke(t, "Restart", 0.0);
    world.scheduler.Invoke(t, "Tick", 0.0);  // cancelled by Restart in the same frame
    world.Frames(3);
    // The Tick queued beforehand would have run on frame 1. The one on frame 2 comes from Restart,
    // so cancelling drops existing calls but does not bar the owner from new ones.
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Restart", 1}, Call{"t", "Tick", 2}));
}

TEST(SchedulerTest, OwnerDestroyedByACallIsNeverCalledBack) {
    Headless world;
    Target host("host", world);
    auto tile = std::make_unique<Target>("tile", world);
    tile->On("Tick");
    // Destroying the tile runs its destructor, which cancels its calls while the scheduler is in
    // the middle of this frame. The Tick due right after must not reach the freed object.
    host.On("Remove", [&] { tile.reset(); });
    world.scheduler.Invoke(host, "Remove", 1.0);
    world.scheduler.Invoke(*tile, "Tick", 1.0);
    world.scheduler.Invoke(*tile, "Tick", 2.0);
    world.Frames(180);
    EXPECT_THAT(world.runs, ElementsAre(Call{"host", "Remove", 60}));
}

TEST(SchedulerTest, TimeScaleZeroStopsGameTimeButNotRunningTime) {
    Headless world;
    Target t("t", world);
    t.On("Tick");
    world.scheduler.Invoke(t, "Tick", 1.0);
    world.Frames(30);
    world.scheduler.SetTimeScale(0.0);
    world.Frames(120);
    EXPECT_THAT(world.runs, IsEmpty());
    EXPECT_EQ(world.scheduler.GameTimeUs(), 500'000);
    // Running time counts the stopped frames too: 30 + 120 frames are 2.5 s, while game time stays
    // at the half second reached before the stop.
    EXPECT_EQ(world.scheduler.RunningTimeUs(), 2'500'000);
    world.scheduler.SetTimeScale(1.0);
    world.Frames(30);
    // The call had half a second left when time stopped, so it runs 30 frames after the restart:
    // 30 + 120 + 30 = 180.
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Tick", 180}));
}

struct ScaleCase {
    std::string name;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
    double scale;
    // What the scheduler reports back after the scale is set; it differs from scale where a
    // negative value is raised to zero.
    double stored;
    int64_t frame;  // where a one-second call runs; 0 for never within ten seconds
};

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, StretchesGameTime) {
    Headless world;
    Target t("t", world);
    t.On("Tick");
    world.scheduler.SetTimeScale(GetParam().scale);
    EXPECT_DOUBLE_EQ(world.scheduler.TimeScale(), GetParam().stored);
    world.scheduler.Invoke(t, "Tick", 1.0);
    world.Frames(600);
    if (GetParam().frame == 0) {
        EXPECT_THAT(world.runs, IsEmpty());
    } else {
        EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Tick", GetParam().frame}));
    }
    EXPECT_EQ(world.scheduler.RunningTimeUs(), 10'000'000);
}

// The call waits for one second of game time: at double speed that takes 30 frames, at half speed
// 120.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{"Normal", 1.0, 1.0, 60}, ScaleCase{"Double", 2.0, 2.0, 30},
                                           ScaleCase{"Half", 0.5, 0.5, 120}, ScaleCase{"Stopped", 0.0, 0.0, 0},
                                           ScaleCase{"NegativeStops", -1.0, 0.0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(SchedulerTest, AStretchedClockDoesNotDriftOverAGame) {
    Headless world;
    world.scheduler.SetTimeScale(0.5);
    // These 36,000 frames are 600 s of real time, or 300 s at half speed. Half of a 16,667 us tick
    // is not a whole number, so losing the fraction on each such tick would add up over this many.
    world.Frames(60 * 600);
    EXPECT_EQ(world.scheduler.GameTimeUs(), 300'000'000);
}

TEST(SchedulerTest, UnknownOperationIsReportedOnceAndDropped) {
    Headless world;
    Target t("t", world);
    t.On("Known");
    world.scheduler.Invoke(t, "Missing", 0.5);
    world.scheduler.Invoke(t, "Known", 0.5);
    // The report joins the target's description and the operation's name with a dot. The known
    // call due at the same time still runs.
    EXPECT_THAT(world.Frames(30), ElementsAre("Target t.Missing"));
    EXPECT_THAT(world.runs, ElementsAre(Call{"t", "Known", 30}));
    // The failed call is not kept for another try.
    EXPECT_THAT(world.Frames(60), IsEmpty());
    EXPECT_EQ(world.scheduler.PendingFor(t), 0u);
}

}  // namespace
}  // namespace spellspin::platform
