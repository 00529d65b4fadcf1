// Per-label cost of the countdown labels: 1 000 TimeWarch components rewriting their labels
// every frame, alone and inside a whole engine frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/DataPool.h"
#include "framework/tools/text/TimeWarch.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Widget.h"

namespace {

using namespace Veyrun;

constexpr int kLabels = 1000;
constexpr int64_t kNow = 1'700'000'000'000;

benchmark::Counter PerLabel() {
  return benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Countdowns from a minute to a few days, so every layout of the text is written.
std::vector<TimeWarch*> MakeLabels() {
  std::vector<TimeWarch*> labels;
  for (int i = 0; i < kLabels; ++i) {
    Engine::GameObject* object = Engine::GameObject::Create("time");
    object->AddComponent<Ui::Label>();
    auto* warch = object->AddComponent<TimeWarch>();
    warch->SetStartTime(kNow + (60 + int64_t{i} * 397) * 1000, nullptr, "剩余", "");
    labels.push_back(warch);
  }
  return labels;
}

void BM_TimeWarchUpdate(benchmark::State& state) {
  Engine::Player::ResetEngine();
  DataPool pool;
  pool.SetServerTime(kNow);
  std::vector<TimeWarch*> labels = MakeLabels();
  for (auto _ : state)
    for (TimeWarch* warch : labels) warch->Update();
  state.counters["per_label"] = PerLabel();
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_TimeWarchUpdate);

void BM_TimeWarchFrame(benchmark::State& state) {
  Engine::Player::ResetEngine();
  DataPool pool;
  pool.SetServerTime(kNow);
  std::vector<TimeWarch*> labels = MakeLabels();
  for (auto _ : state) Engine::Player::Step(1.0 / 60.0);
  state.counters["per_label"] = PerLabel();
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_TimeWarchFrame);

}  // namespace
