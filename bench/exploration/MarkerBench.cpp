// Task marker placement: 500 markers over cells whose anchors move every frame, placed by their
// component's late-frame pass through an orthographic overlay camera. Counts heap allocations
// (support/CountingNew.cpp) per frame; the target is none.

#include <benchmark/benchmark.h>

#include <vector>

#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;
using Engine::Vector3;

constexpr int kMarkers = 500;

// Keeps the engine running for one benchmark run. The constructor starts it before creating any
// object; the pointers held here are raw and are not to be used once the destructor has stopped
// it.
struct Layer {
  TanSuoTaskStateComponent* component = nullptr;
  std::vector<Engine::Transform*> anchors;

  Layer() {
    Bench::StartEmptyEngine();
    auto* camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 640;
    component = Engine::GameObject::Create("markers")->AddComponent<TanSuoTaskStateComponent>();
    Engine::GameObject* cells = Engine::GameObject::Create("cells");
    for (int i = 0; i < kMarkers; ++i) {
      auto* cell = Engine::GameObject::Create("cell", cells->transform())->AddComponent<TanSuo3DBaseCell>();
      Engine::Transform* anchor = Engine::GameObject::Create("tsTaskState", cell->transform())->transform();
      // Lays the anchors out 40 to a row, 30 apart in x and 40 in y: i = 499 is column 19 of row
      // 12, so (570, 480, 5).
      anchor->SetLocalPosition({static_cast<float>(i % 40) * 30, static_cast<float>(i / 40) * 40, 5});
      cell->tsTaskState = anchor;
      Engine::GameObject* go =
          Prefab::Build::Tree(TanSuoTaskState::kPrefabPath, TanSuoTaskState::Describe(), component->transform());
      auto* marker = go->GetComponent<TanSuoTaskState>();
      marker->Init(cell, camera);
      // The second argument cycles through 0 to 5, so the markers do not all share one value.
      marker->ChangeState(8, i % 6, -1, -1);
      component->states.emplace_back(marker);
      anchors.push_back(anchor);
    }
  }
  ~Layer() { Bench::StopEngine(); }
};

void BM_MarkerPlacementPerLateFrame(benchmark::State& state) {
  Layer layer;
  float dx = 0.5f;
  // Read after the layer is built, so setup allocations stay out of the count; those of the first
  // frame are in it.
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    for (Engine::Transform* anchor : layer.anchors) {
      Vector3 p = anchor->localPosition();
      p.x += dx;
      anchor->SetLocalPosition(p);
    }
    // Flipping the sign keeps the anchors from drifting: x goes 30, 30.5, 30, yet differs from the
    // frame before.
    dx = -dx;
    layer.component->OnLateFrame();
  }
  // The inverted rate is in seconds: 1,000 iterations in 0.01 s give 2e-8, shown as 20n. Moving
  // the anchors is part of that time.
  state.counters["ns_per_marker"] =
      benchmark::Counter(kMarkers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MarkerPlacementPerLateFrame);

}  // namespace
