#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine_fixture.h"

namespace spellspin::platform {
namespace {

struct DisplayRate {
    std::string name;
    int64_t hz;
    friend void PrintTo(const DisplayRate& r, std::ostream* os) { *os << r.name; }
};

class FrameStepTest : public testing::EngineFixture, public ::testing::WithParamInterface<DisplayRate> {};

// Two seconds of frames at any display rate are the same 120 updates, and the
// game's clock has moved exactly two seconds.
TEST_P(FrameStepTest, RunsSixtyUpdatesASecondAtAnyDisplayRate) {
    FrameClock& clock = backend.clock();
    clock.SetRate(GetParam().hz);
    while (clock.NowUs() < 2'000'000) {
        engine.RunFrame(clock.Tick());
    }
    EXPECT_EQ(engine.updates(), 120);
    EXPECT_EQ(engine.services().scheduler().GameTimeUs(), 2'000'000);
    // One draw a display frame, whether or not an update ran in it.
    EXPECT_EQ(backend.recording().frames(), 2 * GetParam().hz);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameStepTest,
                         ::testing::Values(DisplayRate{"30Hz", 30}, DisplayRate{"60Hz", 60}, DisplayRate{"120Hz", 120},
                                           DisplayRate{"144Hz", 144}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FrameStepTest, AStallCatchesUpAFewUpdatesAndLetsTheRestGo) {
    engine.RunFrame(3'000'000);
    EXPECT_EQ(engine.updates(), Engine::kMaxUpdatesPerFrame);
    // The time let go is not paid later: the next frame runs one update.
    engine.RunFrame(16'667);
    EXPECT_EQ(engine.updates(), Engine::kMaxUpdatesPerFrame + 1);
}

TEST_F(FrameStepTest, AFrameAfterAStillSleepRunsEveryUpdateItPaysFor) {
    engine.RunFrame(100'000, Engine::CatchUp::Whole);
    EXPECT_EQ(engine.updates(), 6);
    EXPECT_EQ(engine.services().scheduler().GameTimeUs(), FrameClock::TimeOfFrame(6));
}

// Longer than any still sleep: the machine was suspended or the page frozen.
TEST_F(FrameStepTest, AFrameAfterASleepLetsGoWhatNoSleepCouldTake) {
    engine.RunFrame(3'000'000, Engine::CatchUp::Whole);
    EXPECT_EQ(engine.updates(), Engine::kMaxUpdatesAfterSleep);
    EXPECT_EQ(Engine::kMaxUpdatesAfterSleep, 11);
    engine.RunFrame(16'667);
    EXPECT_EQ(engine.updates(), Engine::kMaxUpdatesAfterSleep + 1);
}

TEST_F(FrameStepTest, AFrameOfNoTimeRunsNoUpdateButDraws) {
    engine.RunFrame(0);
    EXPECT_EQ(engine.updates(), 0);
    EXPECT_EQ(backend.recording().frames(), 1);
}

TEST_F(FrameStepTest, BehavioursStepOncePerUpdateNotPerDisplayFrame) {
    OpenLayout(R"({"objects": [{"name": "ticker", "behaviours": ["Probe"]}]})");
    FrameClock& clock = backend.clock();
    clock.SetRate(144);
    for (int i = 0; i < 144; ++i) {
        engine.RunFrame(clock.Tick());
    }
    EXPECT_EQ(testing::Steps(journal, {"update"}).size(), 60u);
}

// The engine knows no backend of its own: a caller that forgets to hand one
// in hears so at once, not at the first frame.
TEST(EngineStartTest, RefusesToStartWithoutABackend) {
    EngineConfig config;
    config.logToStderr = false;
    EXPECT_THROW(Engine{std::move(config)}, std::invalid_argument);
}

}  // namespace
}  // namespace spellspin::platform
