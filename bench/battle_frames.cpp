// Whole headless battles from a fixed seed on the development battles (the game's fighters with
// the development judges), with 1, 7 and 20 fighters a side (20 fills every start cell), the
// trace off and hashed. Counters: logic frames and battles per second, heap allocations per
// logic frame (counted by support/CountingNew.cpp); the complexity fit is
// over the fighters a side.
//
// Before timing, each size is checked against the golden outcome the tests pin
// (tests/fixtures/battle/dev_battles.txt, with the toughness bands of ChenLiePinDian.csv beside
// it; VEYRUN_FIXTURES names another fixtures folder).

#include <benchmark/benchmark.h>

#include "battle/core/BattleControl.h"
#include "platform/engine/GameObject.h"
#include "support/BattleFixtures.h"

namespace Veyrun {
namespace {

BattleControl& Control() {
  static BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  return *control;
}

void BM_BattleFrames(benchmark::State& state, BattleTraceMode mode) {
  const auto perSide = static_cast<int32_t>(state.range(0));
  BattleControl& control = Control();
  if (!Bench::MatchesDevGolden(control, perSide)) {
    state.SkipWithError("the battle differs from the tests' golden outcome (or the golden file is missing)");
    return;
  }
  int64_t frames = 0;
  uint64_t frameAllocations = 0;
  for (auto _ : state) {
    const Bench::DevOutcome o = Bench::RunDevBattle(control, perSide, mode, &frameAllocations);
    if (!o.ended) {
      state.SkipWithError("the battle did not end within its time limit");
      break;
    }
    frames += o.frame;
    benchmark::DoNotOptimize(o);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = frames ? static_cast<double>(frameAllocations) / static_cast<double>(frames) : 0;
  state.SetComplexityN(perSide);
}

BENCHMARK_CAPTURE(BM_BattleFrames, trace_off, BattleTraceMode::Off)->Arg(1)->Arg(7)->Arg(20)->Complexity();
BENCHMARK_CAPTURE(BM_BattleFrames, trace_hash, BattleTraceMode::Hash)->Arg(1)->Arg(7)->Arg(20)->Complexity();

}  // namespace
}  // namespace Veyrun
