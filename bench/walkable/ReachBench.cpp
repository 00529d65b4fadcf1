// The reach scan of the small walkable map: the avatar enters a new grid cell (`UpdateNowNode`:
// the node event, the trigger flag and `GetNearestCell` over `baseCells`, the last cell in list
// order whose reach holds the avatar going to the joystick's callback) with 100 and 1,000 cells
// standing on the 128² fixture map. The avatar walks along a row among them, so a few are in
// reach now and then; the whole list is scanned every time. Nothing listens to the node event.
//
// The peer, measured in the same run: a plain loop over the same cells reading their node and
// reach fields directly (no virtual call, no hot-fix slot), keeping the last in reach.
// Target: at most linear in cells, at most 50 ns per cell (the ns_per_cell counter). Instructions:
// valgrind --tool=callgrind --toggle-collect='Veyrun::Normal3DScene::UpdateNowNode*', per call.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/objects/Trackable.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "walkable/WalkableWorld.h"

namespace {

using namespace Veyrun;
using Bench::WalkableWorld;

constexpr int32_t kSide = 128;

struct ReachWorld {
  WalkableWorld world{kSide};
  std::vector<AStarSpace::Node> walk;

  explicit ReachWorld(int cells) {
    if (!world.built()) return;
    std::vector<Engine::Ref<Normal3DBaseCell>> list;
    // Spread over the map by a fixed pseudo-random sequence, on free cells only.
    uint32_t at = 12345;
    while (static_cast<int>(list.size()) < cells) {
      at = at * 1103515245u + 12345u;
      const AStarSpace::Node node(static_cast<int32_t>((at >> 8) % kSide), static_cast<int32_t>((at >> 20) % kSide));
      if (!world.scene->astar->IsCanGoto(node, false)) continue;
      list.emplace_back(world.AddCell(node));
    }
    world.scene->OnCheckNeareatCell = [](NormalMapCell* cell) { benchmark::DoNotOptimize(cell); };
    world.scene->InitCell(list);
    // Along the middle row of the first rooms, over their floor, from the start again at the end.
    for (int32_t x = 0; x < kSide; ++x)
      if (x % 16 != 15) walk.emplace_back(x, 7);
  }
};

void Report(benchmark::State& state, int cells) {
  state.counters["ns_per_cell"] = benchmark::Counter(static_cast<double>(cells),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * cells);
}

void BM_ReachScan(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0));
  ReachWorld reach(cells);
  if (!reach.world.Stands(state)) return;
  Normal3DScene& scene = *reach.world.scene;
  Normal3DBaseCell& avatar = *reach.world.avatar;
  size_t step = 0;
  for (auto _ : state) {
    const AStarSpace::Node& node = reach.walk[step];
    avatar.nowNode = AStarSpace::Node(node.X, node.Y);
    scene.UpdateNowNode(avatar.nowNode);
    step = step + 1 == reach.walk.size() ? 0 : step + 1;
  }
  Report(state, cells);
}
BENCHMARK(BM_ReachScan)->ArgName("cells")->Arg(100)->Arg(1000);

void BM_PlainReachLoop(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0));
  ReachWorld reach(cells);
  if (!reach.world.Stands(state)) return;
  const std::vector<Engine::Ref<Normal3DBaseCell>>& list = reach.world.scene->baseCells;
  size_t step = 0;
  for (auto _ : state) {
    const AStarSpace::Node& at = reach.walk[step];
    Normal3DBaseCell* inReach = nullptr;
    for (const Engine::Ref<Normal3DBaseCell>& held : list) {
      Normal3DBaseCell* cell = held.Get();
      if (!cell) continue;
      const int64_t dx = std::abs(static_cast<int64_t>(cell->nowNode.X) - at.X);
      const int64_t dy = std::abs(static_cast<int64_t>(cell->nowNode.Y) - at.Y);
      if (cell->actionRadius >= dx * dx + dy * dy) inReach = cell;
    }
    benchmark::DoNotOptimize(inReach);
    step = step + 1 == reach.walk.size() ? 0 : step + 1;
  }
  Report(state, cells);
}
BENCHMARK(BM_PlainReachLoop)->ArgName("cells")->Arg(100)->Arg(1000);

}  // namespace
