// 500 battle numbers in flight, each fixed step: the engine's step with every number counting
// its lifetime, and the numbers whose lifetime ended taken again from the pool and restarted.
// Reports ns per number per step and heap allocations per step once warm (support/CountingNew.cpp).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/CountingNew.h"

namespace {

using namespace Veyrun;

// Size of the flight vector, bound of the refill loop and divisor of ns_per_number, so the three
// change together.
constexpr int kInFlight = 500;
constexpr double kStep = 0.02;

// The number template: five digit places, the three marker groups, the state text and a tween.
void RegisterTemplate() {
  Assets::PrefabRegistry::Register(NumberEffect::kPoolPath, [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("NumberEftFxTxt", parent);
    // Switched off before the first component goes on, so the fields below are filled in on an
    // inactive object.
    root->SetActive(false);
    auto* fx = root->AddComponent<NumberEffect>();
    Engine::GameObject* group = Engine::GameObject::Create("GroupNumber", root->transform());
    fx->groupNumber = group;
    Engine::GameObject* digits = Engine::GameObject::Create("Num", group->transform());
    fx->numTrs = digits->transform();
    for (int i = 0; i < 5; ++i)
      fx->nums.emplace_back(Engine::GameObject::Create("D", digits->transform())->AddComponent<Ui::Sprite>());
    // The two arrays are paired by index and hold addresses of fields of fx, so the loop writes
    // straight into the component. Index 1, for example, sets groupLose and jianHaoSpr; reordering
    // one array alone would hang a sprite under the wrong group.
    Engine::Ref<Engine::GameObject>* groups[] = {&fx->groupBj, &fx->groupLose, &fx->groupAdd};
    Engine::Ref<Ui::Sprite>* sprites[] = {&fx->baoJiSpr, &fx->jianHaoSpr, &fx->jiaHaoSpr};
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* g = Engine::GameObject::Create("Marker", group->transform());
      *groups[i] = g;
      *sprites[i] = Engine::GameObject::Create("Spr", g->transform())->AddComponent<Ui::Sprite>();
    }
    Engine::GameObject* buff = Engine::GameObject::Create("GroupBuff", root->transform());
    fx->groupBuff = buff;
    fx->buffSpr = Engine::GameObject::Create("BuffSpr", buff->transform())->AddComponent<Ui::Sprite>();
    auto* tween = root->AddComponent<Ui::TweenPosition>();
    tween->duration = 1;
    tween->SetEnabled(false);
    // Comes last, once the groups, sprites and tween it might touch are in place.
    fx->HandReset();
    return root;
  });
}

// The library may call this function several times while it looks for an iteration count, so the
// setup starts from a reset engine and has to be repeatable.
void BM_NumbersInFlightPerFixedStep(benchmark::State& state) {
  Engine::Player::ResetEngine();
  Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("BenchScene");
  RegisterTemplate();
  // Same value as the argument of Step below, so one iteration advances the clock by one fixed
  // step.
  Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
  {
    // The inner block destroys the pool before the ResetEngine at the end of the function.
    ActivePool pools;
    const std::string url = NumberEffect::kPoolPath;
    Engine::Transform* parent = Engine::GameObject::Create("Center")->transform();
    std::vector<NumberEffect*> flight(kInFlight, nullptr);
    int value = 0;
    auto refill = [&] {
      for (int i = 0; i < kInFlight; ++i) {
        // The null test is for the first call, when the slots are empty. Later the old pointer is
        // read after its number has ended, which relies on parked copies staying allocated.
        if (flight[i] && flight[i]->ifWorking) continue;
        Engine::GameObject* go = pools.GetRes(url, parent, {}, {1, 1, 1}, {}, nullptr, false);
        flight[i] = go->GetComponent<NumberEffect>();
        // Kinds cycle through 0 to 4 while the number grows: value 7 gives kind 2 and 1007.
        flight[i]->Create(value % 5, 1000 + value, -1);
        ++value;
      }
    };
    // Warm: every copy made and each one used and parked at least once.
    refill();
    // 120 steps of 0.02 are 2.4 simulated seconds, against a tween of one second.
    for (int i = 0; i < 120; ++i) {
      Engine::Player::Step(kStep);
      refill();
    }
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
      Engine::Player::Step(kStep);
      refill();
    }
    const uint64_t allocations = Bench::AllocationCount() - before;
    // Inverted rate: elapsed time / (500 × iterations). A step of 50 µs shows as 100 ns.
    state.counters["ns_per_number"] = benchmark::Counter(
        static_cast<double>(kInFlight), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Averaged per step, not per number: 500 allocations over 1,000 steps give 0.5.
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  }
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_NumbersInFlightPerFixedStep);

}  // namespace

BENCHMARK_MAIN();
