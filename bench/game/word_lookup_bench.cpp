// Word membership: the hash set the game uses against a plain scan of the
// list, over a mix of words and non-words like the ones players try, and the
// one-time cost of building the set.
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/word_set.h"
#include "board/words_data.h"

namespace {

using spellspin::board::ParseWordListText;
using spellspin::board::WordSet;

std::vector<std::string> Probes(const std::vector<std::string>& list) {
    std::vector<std::string> probes;
    for (std::size_t i = 0; i < list.size(); i += 37) {
        probes.push_back(list[i]);
        probes.push_back(list[i] + "x");
    }
    return probes;
}

void BM_WordSetContains(benchmark::State& state) {
    const auto list = ParseWordListText(spellspin::board::WordListText());
    const WordSet set(list);
    const auto probes = Probes(list);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.Contains(probes[i++ % probes.size()]));
    }
}
BENCHMARK(BM_WordSetContains);

void BM_LinearScanContains(benchmark::State& state) {
    const auto list = ParseWordListText(spellspin::board::WordListText());
    const auto probes = Probes(list);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& probe = probes[i++ % probes.size()];
        benchmark::DoNotOptimize(std::find(list.begin(), list.end(), probe) != list.end());
    }
}
BENCHMARK(BM_LinearScanContains);

// Paid once per process, by the first game screen.
void BM_BuildWordSet(benchmark::State& state) {
    for (auto _ : state) {
        WordSet set(ParseWordListText(spellspin::board::WordListText()));
        benchmark::DoNotOptimize(set.size());
    }
}
BENCHMARK(BM_BuildWordSet)->Unit(benchmark::kMicrosecond);

}  // namespace
