// One drawn frame at 1080 x 1920 in a real window, under each renderer: the
// game screen, and beside it the same window only cleared and shown. Needs a
// display; run.sh starts an Xvfb for it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/behaviours.h"
#include "platform/backends/sdl/frame_loop.h"
#include "platform/backends/sdl/pushed_click.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/engine.h"
#include "platform/files/paths.h"
#include "platform/scene/ui_object.h"
#include "themes/theme_tunes.h"

namespace {

using namespace spellspin;
namespace sdl = platform::sdl;

sdl::WindowOptions Tall(sdl::RendererKind kind) {
    sdl::WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.renderer = kind;
    return options;
}

sdl::RendererKind KindOf(const benchmark::State& state) {
    return state.range(0) == 0 ? sdl::RendererKind::Software : sdl::RendererKind::Gpu;
}

// The game screen after its count-down, frames as the game's clock runs,
// painted where they changed (only the software renderer's window keeps its
// picture for that; the GPU one paints whole either way).
enum class Frames {
    // Every frame painted whole, as if all of it changed.
    Whole,
    AsTheClockRuns,
    // Each frame after a click on a tile, which picks it or lets it go: each
    // one changes a little of the screen and is drawn.
    Tapped,
};

void GameScreen(benchmark::State& state, Frames frames) {
    auto backend = std::make_unique<sdl::SdlBackend>(Tall(KindOf(state)), platform::ResourcesDir(),
                                                     themes::GameClips(), "http://127.0.0.1:9");
    sdl::SdlBackend& window = *backend;
    platform::EngineConfig config;
    config.logToStderr = false;
    config.backend = std::move(backend);
    platform::Engine engine(std::move(config));
    app::RegisterAllBehaviours(engine.registry());
    engine.services().random().Seed(7);
    engine.screens().Open("Game");
    if (auto failed = engine.screens().ApplyPending()) {
        state.SkipWithError(failed->c_str());
        return;
    }
    for (int i = 0; i < 6 * 60; ++i) {
        engine.RunFrame(sdl::FrameLoop::kFrameUs);
    }
    const platform::draw::DrawList& list = engine.CurrentDrawList();
    const auto tile = std::find_if(list.items.begin(), list.items.end(),
                                   [](const platform::draw::Item& item) { return item.object->name() == "onset_1"; });
    if (tile == list.items.end()) {
        state.SkipWithError("the game screen has no tile onset_1");
        return;
    }
    const float x = tile->window.left + tile->window.width / 2.0f;
    const float y = tile->window.top + tile->window.height / 2.0f;
    state.SetLabel(window.window().rendererName());
    double drawn = 0;
    double painted = 0;
    for (auto _ : state) {
        if (frames == Frames::Whole) {
            window.windowRenderer().Invalidate();
        } else if (frames == Frames::Tapped) {
            sdl::PushClick(window.window(), x, y);
        }
        engine.RunFrame(sdl::FrameLoop::kFrameUs);
        engine.log().Drain();
        if (!window.windowRenderer().still()) {
            ++drawn;
            painted += window.windowRenderer().paintedShare();
        }
    }
    // Frames drawn, and the part of the window a drawn frame painted.
    state.counters["drawn"] = drawn / static_cast<double>(state.iterations());
    state.counters["painted"] = drawn > 0 ? painted / drawn : 0.0;
}

// 20 s of the game's 60, so the game does not end under the benchmark.
constexpr int kGameFrames = 20 * 60;

void BM_GameScreenFrame(benchmark::State& state) { GameScreen(state, Frames::Whole); }
BENCHMARK(BM_GameScreenFrame)->ArgName("gpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kGameFrames)->MeasureProcessCPUTime();

void BM_GameScreenChangedFrame(benchmark::State& state) { GameScreen(state, Frames::AsTheClockRuns); }
BENCHMARK(BM_GameScreenChangedFrame)->ArgName("gpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kGameFrames)->MeasureProcessCPUTime();

void BM_GameScreenTappedFrame(benchmark::State& state) { GameScreen(state, Frames::Tapped); }
BENCHMARK(BM_GameScreenTappedFrame)->ArgName("gpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kGameFrames)->MeasureProcessCPUTime();

// The yardstick: the same window and renderer, cleared and shown.
void BM_BareWindowFrame(benchmark::State& state) {
    sdl::SdlLibrary library(sdl::SdlLibrary::Parts::Window);
    sdl::Window window(Tall(KindOf(state)), "");
    SDL_Renderer& renderer = window.renderer();
    state.SetLabel(window.rendererName());
    for (auto _ : state) {
        SDL_SetRenderDrawColor(&renderer, 30, 40, 60, 255);
        SDL_RenderClear(&renderer);
        SDL_RenderPresent(&renderer);
        SDL_PumpEvents();
    }
}
BENCHMARK(BM_BareWindowFrame)->ArgName("gpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (SDL_getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "desktop_frame_bench needs a display: bench/desktop/run.sh starts one\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
