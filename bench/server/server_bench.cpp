/*
 * Times single server operations: password hashing and checking, query decoding, the daily string
 * and the board text. Each benchmark prepares its inputs ahead of its loop, so only the call
 * inside the loop is measured. The password benchmarks share one default HashCost and one
 * password, which keeps their figures comparable.
 */
#include <benchmark/benchmark.h>

#include "server/crypto/password_hasher.h"
#include "server/daily/daily_game.h"
#include "server/http/query.h"
#include "server/protocol/board_lines.h"

namespace spellspin::server {
namespace {

// One e-mail sign-in costs exactly one of these, at the server's default cost.
void BM_SignInPasswordCheck(benchmark::State& state) {
    const PasswordHasher hasher(HashCost{});
    const std::string hash = hasher.Hash("correct horse battery staple");
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasher.Verify(hash, "correct horse battery staple"));
    }
}
// Wall-clock time decides the iteration count here, not the CPU time of the benchmark's thread.
BENCHMARK(BM_SignInPasswordCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stand-in check for an address without an account must cost the same.
void BM_UnknownAddressCheck(benchmark::State& state) {
    const PasswordHasher hasher(HashCost{});
    for (auto _ : state) {
        hasher.VerifyNothing("correct horse battery staple");
    }
}
BENCHMARK(BM_UnknownAddressCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SignUpHash(benchmark::State& state) {
    const PasswordHasher hasher(HashCost{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasher.Hash("correct horse battery staple"));
    }
}
BENCHMARK(BM_SignUpHash)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeQuery(benchmark::State& state) {
    const std::string raw = "user_id=ann.b%2Bgames%40example.com&high_score=1234";
    for (auto _ : state) {
        // Parsing is repeated for each lookup, so the figure covers both. The text holds the
        // escapes %2B and %40, for + and @.
        benchmark::DoNotOptimize(Query::Parse(raw).Get("high_score"));
    }
}
BENCHMARK(BM_DecodeQuery);

void BM_DailyString(benchmark::State& state) {
    DailyGame::Key key{};
    // A fixed key and date give each iteration the same input.
    key.fill(3);
    const DailyGame daily(key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(daily.ForDate(CivilDate{2026, 5, 1}));
    }
}
BENCHMARK(BM_DailyString);

void BM_BoardText(benchmark::State& state) {
    std::vector<BoardRow> rows;
    for (int i = 0; i < kBoardLines; ++i) {
        // Ranks rise as scores fall: i = 0 gives rank 1 with 1000, i = 1 rank 2 with 999. The ≠
        // puts a non-ASCII character in each name.
        rows.push_back({i + 1, "player name≠" + std::to_string(i), 1000 - i});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoardText(rows));
    }
}
BENCHMARK(BM_BoardText);

}  // namespace
}  // namespace spellspin::server

BENCHMARK_MAIN();
