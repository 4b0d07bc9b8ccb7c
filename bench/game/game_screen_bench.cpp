// The game screen headless: opening it, one frame, one clock tick, one word
// check, the dealing, and a whole game played by the bot.
#include <limits>
#include <string_view>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/behaviours.h"
#include "app/script/bot.h"
#include "app/script/script_driver.h"
#include "board/dealing.h"
#include "board/inventories.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "support/headless_engine.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace {

using namespace spellspin;

using bench::Headless;

Headless MakeEngine() {
    Headless made = bench::MakeHeadless();
    made->services().random().Seed(7);
    return made;
}

// Benchmarks set a controller's state the way a layout does, through its
// field table.
bool SetField(benchmark::State& state, game::GameGen& game, std::string_view name, int32_t value) {
    if (auto problem = game.fields().Set(name, nlohmann::json(value))) {
        state.SkipWithError(problem->c_str());
        return false;
    }
    return true;
}

game::GameGen& OpenGame(platform::Engine& engine) {
    engine.screens().Open("Game");
    if (auto error = engine.screens().ApplyPending()) {
        throw std::runtime_error(*error);
    }
    engine.log().Drain();
    return *engine.screens().current()->FindBehaviour<game::GameGen>();
}

void BM_OpenGameScreen(benchmark::State& state) {
    auto engine = MakeEngine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&OpenGame(*engine));
        engine->log().Drain();
    }
}
BENCHMARK(BM_OpenGameScreen)->Unit(benchmark::kMicrosecond);

void BM_FrameStep(benchmark::State& state) {
    auto engine = MakeEngine();
    game::GameGen& game = OpenGame(*engine);
    platform::FrameClock& clock = engine.backend->clock();
    // Time enough that the clock never ends the game, so every frame is a game frame.
    if (!SetField(state, game, "timeLeft", std::numeric_limits<int32_t>::max())) {
        return;
    }
    for (auto _ : state) {
        engine->RunFrame(clock.Tick());
    }
    if (engine->screens().current()->name() != "Game") {
        state.SkipWithError("the game ended during the benchmark");
    }
}
BENCHMARK(BM_FrameStep);

// The draw list of the game screen alone: every tile, label and picture,
// at the text size of the argument (at 150 % every label is measured again
// as it grows to its box).
void BM_BuildDrawList(benchmark::State& state) {
    auto engine = MakeEngine();
    engine->services().store().SetInt(contracts::keys::kTextSize, static_cast<int32_t>(state.range(0)));
    OpenGame(*engine);
    std::size_t items = 0;
    for (auto _ : state) {
        items = engine->CurrentDrawList().items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildDrawList)->Arg(100)->Arg(150);

// Each tick queues the next one a second later; that call is cancelled
// again, so the scheduler holds what it holds in a game (one call, not one
// per iteration) and the figure is a tick's, not a growing queue's.
void BM_ClockTick(benchmark::State& state) {
    auto engine = MakeEngine();
    game::GameGen& game = OpenGame(*engine);
    if (!SetField(state, game, "timeLeft", std::numeric_limits<int32_t>::max())) {
        return;
    }
    platform::Scheduler& scheduler = engine->services().scheduler();
    scheduler.CancelOwner(game);
    for (auto _ : state) {
        game.CountDown();
        scheduler.CancelOwner(game);
    }
    if (scheduler.PendingFor(game) != 0) {
        state.SkipWithError("the clock left calls behind");
    }
}
BENCHMARK(BM_ClockTick);

// The picked displays are filled directly, so the check itself is measured
// and not the taps; arg 1 makes the word ("bay"), arg 0 fails it ("bzz").
void BM_WordCheck(benchmark::State& state) {
    auto engine = MakeEngine();
    game::GameGen& game = OpenGame(*engine);
    platform::Screen& screen = *engine->screens().current();
    platform::UiObject& onset = *screen.Find("topOnsetText");
    platform::UiObject& rime = *screen.Find("topRimeText");
    platform::SetText(onset, "b");
    platform::SetText(rime, state.range(0) == 1 ? "ay" : "zz");
    for (auto _ : state) {
        game.WordMade();
        // Each made word leaves a jewel effect behind; they are cleared away.
        state.PauseTiming();
        if (!SetField(state, game, "score", 0) || !SetField(state, game, "curLevel", 0)) {
            return;
        }
        for (const auto& child : screen.root().children()) {
            if (child->name() == "jewelObject" && child->activeSelf()) {
                screen.DestroyLater(*child);
            }
        }
        screen.FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WordCheck)->Arg(1)->Arg(0);

void BM_Dealing(benchmark::State& state) {
    const auto inventories = board::Inventories::Standard();
    platform::Random random(11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board::DealBoard(inventories, random, std::nullopt));
    }
}
BENCHMARK(BM_Dealing);

// Through the script driver, as play-bot plays: its host is how the bot's
// taps reach the game.
void BM_BotGame(benchmark::State& state) {
    app::DriverOptions options;
    options.seed = 7;
    app::ScriptDriver driver(options);
    app::Bot bot(driver.engine(), driver.host());
    int64_t frames = 0;
    for (auto _ : state) {
        frames += bot.PlayGame(state.range(0) == 1).frames;
    }
    state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_BotGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
