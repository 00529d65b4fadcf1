// Cost of a method's hot-fix check when its slot is empty, against the same method without
// it, and of a call answered by a script replacement.

#include <benchmark/benchmark.h>

#include "base/HotFix.h"
#include "framework/lua/XluaCallCsTool.h"

namespace {

using namespace Veyrun;

struct Scaler {
  [[gnu::noinline]] int Plain(int a) { return a * 3 + bias; }
  [[gnu::noinline]] int Checked(int a) {
    VEYRUN_HOTFIX(&Scaler::Checked, this, a);
    return a * 3 + bias;
  }
  [[gnu::noinline]] int Scripted(int a) {
    VEYRUN_HOTFIX(&Scaler::Scripted, this, a);
    return a * 3 + bias;
  }
  int bias = 1;
};

void BM_LuaPlainMethod(benchmark::State& state) {
  Scaler s;
  int x = 0;
  for (auto _ : state) {
    x = s.Plain(x) & 0xffff;
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_LuaPlainMethod);

void BM_LuaEmptySlotMethod(benchmark::State& state) {
  Scaler s;
  int x = 0;
  for (auto _ : state) {
    x = s.Checked(x) & 0xffff;
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_LuaEmptySlotMethod);

void BM_LuaReplacementMethod(benchmark::State& state) {
  Scaler s;
  if (!XluaCallCsTool::DoLuaScript("HotFix.Fill('Scaler.Scripted', function(self, a) return a * 3 + 2 end)")) {
    state.SkipWithError("the script did not run");
    return;
  }
  int x = 0;
  for (auto _ : state) {
    x = s.Scripted(x) & 0xffff;
    benchmark::DoNotOptimize(x);
  }
  HotFix::Registry::Instance().ClearAll();
}
BENCHMARK(BM_LuaReplacementMethod);

}  // namespace
