// The toolkit's per-frame tween step over 200 running tweens (time per tween, heap allocations
// per frame), and the Chinese line breaking of a 2 000-character text (time per character).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/CountingNew.h"

namespace {

using namespace Veyrun;

constexpr int kTweens = 200;

// The engine's state is global, so it is reset before the set-up and again after the loop;
// otherwise the 200 objects would still stand when another benchmark in the program runs.
void BM_TweenStep(benchmark::State& state) {
  Engine::Player::ResetEngine();
  Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("BenchScene");
  std::vector<Ui::Tweener*> tweens;
  for (int i = 0; i < kTweens; ++i) {
    auto* t = Engine::GameObject::Create("t")->AddComponent<Ui::TweenPosition>();
    t->to = {100, 0, 0};
    t->style = Ui::Tweener::Style::PingPong;
    t->useFrameCenter = true;  // stepped here, as the game's frame hook steps it
    tweens.push_back(t);
  }
  // One whole engine frame runs before timing, so first-frame work stays out of both the time and
  // the allocation count.
  Engine::Player::Step(1.0 / 60.0);
  uint64_t allocations = 0;
  for (auto _ : state) {
    // Reading the counter right around the pass leaves out allocations made by the set-up and the
    // benchmark loop.
    const uint64_t before = Bench::AllocationCount();
    for (Ui::Tweener* t : tweens) t->FrameCenterUpdate();
    allocations += Bench::AllocationCount() - before;
  }
  // The inverted rate is elapsed seconds divided by tweens stepped: 1000 iterations in 0.01 s are
  // 200,000 steps, or 50 ns each.
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_TweenStep);

void BM_WrapTextChinese(benchmark::State& state) {
  const int chars = static_cast<int>(state.range(0));
  const char* pieces[] = {"一", "二", "三", "。", "四", "…", "…", "五", "“", "六", "”", "，"};
  std::string text;
  // Each piece is one character of three UTF-8 bytes, so 2000 characters make 6000 bytes.
  for (int i = 0; i < chars; ++i) text += pieces[i % 12];
  Ui::Label label;
  label.width = 20 * 20;
  label.fontSize = 20;
  // Declared outside the loop, so the string's capacity can carry over between iterations.
  std::string out;
  for (auto _ : state) {
    label.WrapTextChinese(text, out, false, false, false);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ns_per_char"] = benchmark::Counter(static_cast<double>(state.iterations()) * chars,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WrapTextChinese)->Arg(500)->Arg(2000)->Arg(8000);

}  // namespace

BENCHMARK_MAIN();
