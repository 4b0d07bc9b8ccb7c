// The game-over screen imports the six theme settings files each time it
// opens: the time of that whole import from the shipped files, and of one
// file alone.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/log/log.h"
#include "themes/theme_files.h"
#include "themes/xml_utils.h"

namespace {

using namespace spellspin;

std::string Resources() {
    const char* dir = std::getenv("SPELLSPIN_RESOURCES");
    return dir != nullptr ? dir : SPELLSPIN_SOURCE_RESOURCES;
}

void BM_ImportSixThemeFiles(benchmark::State& state) {
    platform::Log log;
    log.SetEcho(false);
    const std::string resources = Resources();
    for (auto _ : state) {
        themes::ThemeRecords records = themes::ImportThemeFiles(resources, log);
        benchmark::DoNotOptimize(records);
    }
    if (!log.Drain().empty()) {
        state.SkipWithError("a theme file failed to import");
    }
}
BENCHMARK(BM_ImportSixThemeFiles)->Unit(benchmark::kMicrosecond);

void BM_ImportOneThemeFile(benchmark::State& state) {
    platform::Log log;
    log.SetEcho(false);
    const std::string path = themes::ThemeFilePath(Resources(), 4);
    for (auto _ : state) {
        auto theme = themes::XMLUtils::ImportXml<themes::Theme>(path, log);
        benchmark::DoNotOptimize(theme);
    }
}
BENCHMARK(BM_ImportOneThemeFile)->Unit(benchmark::kMicrosecond);

}  // namespace
