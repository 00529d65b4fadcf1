// A pooled copy of a 20-object effect template, handed out and given back, against a fresh copy
// made and destroyed; counts heap allocations per round (support/CountingNew.cpp).

#include <benchmark/benchmark.h>

#include "framework/pools/ActivePool.h"
#include "framework/tools/Tools.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/CountingNew.h"

namespace {

using namespace Veyrun;

constexpr const char* kTemplate = "Effects/BattleFX/BenchFx";
// Must match the tree built below: 1 root + 4 groups + 4 * 3 parts + 3 loose = 20. The time per
// object is divided by it.
constexpr int kObjects = 20;

// A root, four groups of four children and three loose children: 20 objects.
void RegisterTemplate() {
  Assets::PrefabRegistry::Register(kTemplate, [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("BenchFx", parent);
    for (int g = 0; g < 4; ++g) {
      Engine::GameObject* group = Engine::GameObject::Create("Group", root->transform());
      for (int c = 0; c < 3; ++c) Engine::GameObject::Create("Part", group->transform());
    }
    for (int c = 0; c < 3; ++c) Engine::GameObject::Create("Loose", root->transform());
    return root;
  });
}

// Resets the engine first, so each benchmark starts with a newly loaded empty scene and its own
// registration of the template.
void Fresh() {
  Engine::Player::ResetEngine();
  Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("BenchScene");
  RegisterTemplate();
}

// Call it after the timed loop, when the iteration count is final. The inverted rate is time over
// objects handled: rounds of 2 µs give 100 ns per object. 3000 allocations over 1000 rounds give 3
// per round.
void Report(benchmark::State& state, uint64_t allocations) {
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_round"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_PooledGetAndReturn(benchmark::State& state) {
  Fresh();
  {
    ActivePool pools;
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->transform();
    // Warm: the template loaded and one copy parked.
    pools.PutRes(kTemplate, pools.GetRes(kTemplate, parent, {}, {1, 1, 1}, {}, nullptr, false), false);
    // Made before the count starts, so its construction is in neither the time nor the
    // allocations.
    const std::string url = kTemplate;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
      Engine::GameObject* go = pools.GetRes(url, parent, {1, 2, 3}, {1, 1, 1}, {}, nullptr, false);
      benchmark::DoNotOptimize(go);
      // Giving the copy back in the same round means at most one is out at a time, so the copy
      // parked before the loop can serve each round.
      pools.PutRes(url, go, false);
    }
    Report(state, Bench::AllocationCount() - before);
  }
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_PooledGetAndReturn);

void BM_FreshCopyAndDestroy(benchmark::State& state) {
  Fresh();
  {
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->transform();
    // The asset is made once, outside the count, and must outlive the loop, which passes only a
    // raw pointer to it.
    auto asset = std::make_shared<Assets::Asset>();
    asset->kind = Assets::AssetKind::Prefab;
    asset->value = Assets::PrefabAsset{kTemplate};
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
      Engine::GameObject* go = Tools::CreateGameObjectByObject(asset.get(), parent, {1, 2, 3}, {1, 1, 1});
      benchmark::DoNotOptimize(go);
      // Destroys the copy within the round, so its cost is measured and copies do not pile up
      // under the parent.
      Engine::Object::DestroyImmediate(go);
    }
    Report(state, Bench::AllocationCount() - before);
  }
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_FreshCopyAndDestroy);

}  // namespace

BENCHMARK_MAIN();
