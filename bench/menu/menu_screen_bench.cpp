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

}  // namespace
