// The main menu headless: opening it (load, first-frame steps, the network
// watch's first run and the account fetches), with the requests one opening
// sends as a counter, and one frame of the open menu.
#include <memory>

#include <benchmark/benchmark.h>

#include "app/behaviours.h"
#include "contracts/settings_keys.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "support/headless_engine.h"
#include "platform/files/build_settings.h"
#include "platform/net/web_requests.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "scores/statistics/statistics_store.h"

namespace {

using namespace spellspin;

using bench::Headless;

// A menu that has run before: no first-run question waits on every opening.
Headless MakeEngine() {
    Headless made = bench::MakeHeadless();
    made->services().store().SetInt(contracts::keys::kFirstRun, 1);
    return made;
}

bool OpenMenu(benchmark::State& state, platform::Engine& engine) {
    engine.screens().Open("MainMenu");
    if (const auto error = engine.screens().ApplyPending()) {
        state.SkipWithError(error->c_str());
        return false;
    }
    return true;
}

void BM_OpenMainMenu(benchmark::State& state) {
    Headless headless = MakeEngine();
    auto& requests = headless.engine->services().Get<platform::WebRequests>();
    std::size_t sent = 0;
    int64_t openings = 0;
    for (auto _ : state) {
        if (!OpenMenu(state, *headless.engine)) {
            return;
        }
        state.PauseTiming();
        sent += requests.DrainSent().size();
        ++openings;
        state.ResumeTiming();
    }
    state.counters["requests_per_opening"] =
        openings > 0 ? static_cast<double>(sent) / static_cast<double>(openings) : 0.0;
}
BENCHMARK(BM_OpenMainMenu)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
    Headless headless = MakeEngine();
    if (!OpenMenu(state, *headless.engine)) {
        return;
    }
    for (auto _ : state) {
        headless.engine->RunFrame(headless.backend->clock().Tick());
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// The statistics page opened over a store that holds 300 games of every
// mode: what the player waits for between the tap and the page.
void BM_OpenStatisticsPage(benchmark::State& state) {
    Headless headless = MakeEngine();
    auto& store = headless.engine->services().store();
    for (int32_t game = 0; game < 300; ++game) {
        scores::GameRecord record;
        record.mode = static_cast<scores::PlayMode>(game % scores::kPlayModes);
        record.score = (game * 37) % 320;
        record.level = 1 + record.score / 50;
        record.words = record.score / 2;
        record.longestWord = game % 2 == 0 ? "straight" : "spell";
        record.secondsPlayed = 90;
        scores::RecordGame(store, record);
    }
    if (!OpenMenu(state, *headless.engine)) {
        return;
    }
    platform::Screen& menu = *headless.engine->screens().current();
    platform::UiObject* button = menu.Find("statisticsButton");
    for (auto _ : state) {
        if (button == nullptr || menu.Press(*button)) {
            state.SkipWithError("the statistics button could not be pressed");
            return;
        }
        state.PauseTiming();
        menu.Find("menuPageObject")->SetActive(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatisticsPage)->Unit(benchmark::kMicrosecond);

}  // namespace
