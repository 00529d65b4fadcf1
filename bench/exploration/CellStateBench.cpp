// The walking cells' per-frame check: 200 NPC cells on a 128 × 128 grid of 32 × 24 nodes, each
// moved 1.28 units (64 units a second at 50 fixed steps) before its check, so a cell enters a new
// node about every 25 frames and the node reaction runs then. The baseline, measured in the same
// run: the same moves and the bare node of each position from the path finder. Counts heap
// allocations (support/CountingNew.cpp) per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;
using Engine::Vector3;

constexpr int kCells = 200;
constexpr int32_t kSide = 128;
constexpr int32_t kNodeWidth = 32;
constexpr int32_t kNodeHeight = 24;
constexpr float kStepLength = 1.28f;
constexpr float kDepth = 1.3054f;
constexpr float kSpan = kSide * kNodeWidth;

struct World {
  std::shared_ptr<AStarSpace::AStarPath> path;
  std::vector<TanSuo3DNPCCell*> cells;

  World() {
    Bench::StartEmptyEngine();
    auto map = std::make_shared<AStarSpace::Map>(kSide, kSide, kNodeWidth, kNodeHeight,
                                                 std::string(static_cast<size_t>(kSide * kSide), '0'), "", "", false);
    path = std::make_shared<AStarSpace::AStarPath>(map);
    Engine::GameObject* root = Engine::GameObject::Create("cells");
    for (int i = 0; i < kCells; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create("npc", root->transform());
      auto* cell = go->AddComponent<TanSuo3DNPCCell>();
      cell->aStarPath = path;
      // Rows and columns spread over the map; the starting offset inside a node differs per cell so
      // the node changes do not all fall on one frame.
      go->transform()->SetLocalPosition(
          {static_cast<float>((i * 37) % kSide) * kNodeWidth + static_cast<float>(i % 25),
           0, static_cast<float>((i * 53) % kSide) * kNodeHeight * kDepth + 5});
      cells.push_back(cell);
    }
  }
  ~World() {
    Bench::StopEngine();
  }

  // One fixed step of walking east, wrapping at the map's edge.
  static void Step(Engine::Transform* at) {
    Vector3 p = at->localPosition();
    p.x += kStepLength;
    if (p.x >= kSpan) p.x -= kSpan;
    at->SetLocalPosition(p);
  }
};

void Report(benchmark::State& state, uint64_t allocations) {
  state.counters["ns_per_cell"] =
      benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// One frame: every cell moved a step, then its CheckState.
void BM_CheckStateMovingCells(benchmark::State& state) {
  World world;
  for (TanSuo3DNPCCell* cell : world.cells) cell->CheckState();
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    for (TanSuo3DNPCCell* cell : world.cells) {
      World::Step(cell->transform());
      cell->CheckState();
    }
  }
  Report(state, Bench::AllocationCount() - before);
}
BENCHMARK(BM_CheckStateMovingCells);

// The baseline: the same steps and the bare node of each new position.
void BM_StepAndNodeOnly(benchmark::State& state) {
  World world;
  AStarSpace::Node node;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    for (TanSuo3DNPCCell* cell : world.cells) {
      World::Step(cell->transform());
      const Vector3 p = cell->transform()->localPosition();
      world.path->GetPosNode(node, {p.x, p.z + kNodeHeight / 2.0f, 0}, kDepth);
      benchmark::DoNotOptimize(node);
    }
  }
  Report(state, Bench::AllocationCount() - before);
}
BENCHMARK(BM_StepAndNodeOnly);

}  // namespace
