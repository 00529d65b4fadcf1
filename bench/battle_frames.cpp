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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/dev/DevBattle.h"
#include "battle/services/SkillServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "support/BattleFixtures.h"
#include "support/CountingNew.h"

namespace Veyrun {
namespace {

constexpr int32_t kSeed = 1;

struct Outcome {
  bool ended = false;
  int32_t result = 0;
  int64_t frame = 0;
  double state = 0;
  uint64_t hash = 0;
};

Outcome RunBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode, uint64_t* frameAllocations = nullptr) {
  control.trace().SetMode(mode);
  DevBattle::Spec spec;
  spec.perSide = perSide;
  DevBattle::Build(control, spec);
  control.StartZhanDou(kSeed);
  BattleCenter& centre = *control.battleCenter;
  const uint64_t before = Bench::AllocationCount();
  // A battle ends by its time limit at the latest: one frame past it means it never will.
  for (int32_t frame = 0; frame <= BattleCenter::kFrameLimit && centre.IFWorking(); ++frame) centre.UpdateOnFrame();
  if (frameAllocations) *frameAllocations += Bench::AllocationCount() - before;
  return {!centre.IFWorking(), centre.nowShengFuState, centre.nowFrame, centre.seed.front(), control.trace().hash()};
}

// perSide -> golden outcome, hashed trace.
std::map<int32_t, Outcome> Golden() {
  std::ifstream in(Bench::BattleFixture("dev_battles.txt"));
  std::map<int32_t, Outcome> golden;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    int32_t perSide = 0, seed = 0;
    Outcome o;
    row >> perSide >> seed >> o.result >> o.frame >> o.state >> std::hex >> o.hash;
    if (row && seed == kSeed) golden[perSide] = o;
  }
  return golden;
}

BattleControl& Control() {
  Bench::UseFixtureToughness();
  static BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  return *control;
}

void BM_BattleFrames(benchmark::State& state, BattleTraceMode mode) {
  const auto perSide = static_cast<int32_t>(state.range(0));
  BattleControl& control = Control();
  static const std::map<int32_t, Outcome> golden = Golden();
  const Outcome check = RunBattle(control, perSide, BattleTraceMode::Hash);
  auto it = golden.find(perSide);
  if (it == golden.end() || !check.ended || it->second.result != check.result || it->second.frame != check.frame ||
      it->second.state != check.state || it->second.hash != check.hash) {
    state.SkipWithError("the battle differs from the tests' golden outcome (or the golden file is missing)");
    return;
  }
  int64_t frames = 0;
  uint64_t frameAllocations = 0;
  for (auto _ : state) {
    const Outcome o = RunBattle(control, perSide, mode, &frameAllocations);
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
