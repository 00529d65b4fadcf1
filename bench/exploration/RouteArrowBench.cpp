// Drawing the route arrows: Create for a straight route along a row of 32 × 24 nodes, about
// 2,000 and 30,000 units long, at spacing 32 (one arrow every 32 units plus the end arrow), each
// drawing replacing the last (whose arrows it hides and reuses) and followed by a frame. The
// peer, measured in the same run: the same number of bare arrow templates instantiated, placed
// and destroyed by the next frame, as a drawing would cost without reuse. Reports ns per arrow
// and heap allocations per arrow (support/CountingNew.cpp).

#include <benchmark/benchmark.h>

#include <vector>

#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/RouteArrowCell.h"
#include "framework/pathfinding/Node.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;

constexpr int32_t kNodeWidth = 32;
constexpr int32_t kNodeHeight = 24;
constexpr float kSpacing = 32;

struct World {
  RouteArrow3DComponent* arrows = nullptr;
  std::vector<AStarSpace::Node> path;
  size_t arrowCount = 0;

  explicit World(int32_t units) {
    Bench::StartEmptyEngine();
    Prefab::Register(RouteArrowCell::kPrefabPath, RouteArrowCell::Describe());
    arrows = Engine::GameObject::Create("routeArrow")->AddComponent<RouteArrow3DComponent>();
    // What Init stores once its load has brought the template.
    arrows->preObj = Assets::PrefabAsset{RouteArrowCell::kPrefabPath};
    arrows->cellWidth = kNodeWidth;
    arrows->cellHeight = kNodeHeight;
    arrows->length = kSpacing;
    const int32_t nodes = (units + kNodeWidth - 1) / kNodeWidth;
    for (int32_t x = 1; x <= nodes; ++x) path.emplace_back(x, 0);
    Draw();
    arrowCount = arrows->nowCells.size();
  }
  ~World() {
    Bench::StopEngine();
  }

  void Draw() {
    const Engine::Vector3 target{static_cast<float>(path.back().X * kNodeWidth + 1), 1, 0};
    arrows->Create(path, {1, 1, 0}, target, nullptr);
    Engine::Player::Step(1.0 / 60.0);
  }
};

void Report(benchmark::State& state, size_t arrows, uint64_t allocations) {
  const double perIteration = static_cast<double>(arrows);
  state.counters["arrows"] = perIteration;
  state.counters["ns_per_arrow"] =
      benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_arrow"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()) / perIteration);
}

void BM_RouteArrowCreate(benchmark::State& state) {
  World world(static_cast<int32_t>(state.range(0)));
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) world.Draw();
  Report(state, world.arrowCount, Bench::AllocationCount() - before);
}
BENCHMARK(BM_RouteArrowCreate)->Arg(2000)->Arg(30000);

// The peer: as many bare templates placed under the component and destroyed by the next frame.
void BM_BareArrowTemplates(benchmark::State& state) {
  World world(static_cast<int32_t>(state.range(0)));
  world.arrows->Clear(true, true);
  Engine::Player::Step(1.0 / 60.0);
  const Assets::PrefabAsset arrow{RouteArrowCell::kPrefabPath};
  Engine::Transform* under = world.arrows->transform();
  std::vector<Engine::GameObject*> placed;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    for (size_t i = 0; i < world.arrowCount; ++i) {
      Engine::GameObject* go = arrow.Instantiate(under);
      go->transform()->SetLocalPosition({static_cast<float>(i) * kSpacing, 0, 0});
      placed.push_back(go);
    }
    for (Engine::GameObject* go : placed) Engine::Object::Destroy(go);
    placed.clear();
    Engine::Player::Step(1.0 / 60.0);
  }
  Report(state, world.arrowCount, Bench::AllocationCount() - before);
}
BENCHMARK(BM_BareArrowTemplates)->Arg(2000)->Arg(30000);

}  // namespace
