// Cost of a method's hot-fix check when its slot is empty, against the same method without
// it, and of a call answered by a script replacement; of a script run in an environment of its
// own against one in the globals; and of a script's loop while a long string lives, which makes
// the clock be read more often, against the same loop without one.

#include <string>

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

constexpr const char* kShortScript = "local n = 0 for i = 1, 10 do n = n + i end";

void BM_LuaScriptInItsOwnEnvironment(benchmark::State& state) {
  for (auto _ : state) {
    if (!XluaCallCsTool::DoLuaScript(kShortScript)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
}
BENCHMARK(BM_LuaScriptInItsOwnEnvironment);

void BM_LuaScriptInTheGlobals(benchmark::State& state) {
  Lua::State& env = XluaCallCsTool::getLuaEnv();
  for (auto _ : state) {
    if (!env.DoString(kShortScript, "chunk")) {
      state.SkipWithError("the script failed");
      return;
    }
  }
}
BENCHMARK(BM_LuaScriptInTheGlobals);

// A loop of 100000 additions while a string of range(0) bytes lives (0: none).
void BM_LuaLoopBesideALongString(benchmark::State& state) {
  Lua::State& env = XluaCallCsTool::getLuaEnv();
  const std::string setup = "benchString = string.rep('x', " + std::to_string(state.range(0)) + ")";
  if (!env.DoString(setup, "setup")) {
    state.SkipWithError("the setup failed");
    return;
  }
  for (auto _ : state) {
    if (!env.DoString("local n = 0 for i = 1, 100000 do n = n + i end", "loop")) {
      state.SkipWithError("the loop failed");
      return;
    }
  }
  env.DoString("benchString = nil", "clear");
  for (int i = 0; i < 200; ++i) env.Tick();
}
BENCHMARK(BM_LuaLoopBesideALongString)->Arg(0)->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
