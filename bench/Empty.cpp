/*
 * Times a loop that does no work: the harness's own cost per iteration.
 */
#include <benchmark/benchmark.h>
static void BM_Empty(benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(0); }
BENCHMARK(BM_Empty);
