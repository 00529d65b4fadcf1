// The fog controller on a 512 × 512 walk map at 4 nodes per fog cell: a 1,000-node walk on a fresh
// map (every node applies its footprint; the op 2 requests are counted, not sent: no connection
// exists) and the same walk again (every node already handled); and a region opening
// (`ClearFog(id)`) for regions of 5 % and 50 % of the map, beside the walk map's own
// `UpdateFog` over the same regions, measured in the same run. Items are walk nodes for the walks
// and region-layer entries (528 × 528, the whole layer is scanned) for the openings. The fog groups
// are the real ones, of the default size, built from their template: each walk node hands its
// sub-points to the groups that hold them, which upload and draw them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "exploration/world/fog/TanSuoFogGroupData.h"
#include "framework/prefab/Prefab.h"
#include "framework/pathfinding/Map.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;

constexpr int kSide = 512;
constexpr int kSteps = 1000;
constexpr int kLayer = kSide + 2 * AStarSpace::Map::kFogMargin;

// Region 1 over the first `percent` of the rows.
std::shared_ptr<AStarSpace::Map> Grid(int percent) {
  std::string fog;
  const int rows = kSide * percent / 100;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < kSide; ++x) fog += "1|" + std::to_string(x) + "|" + std::to_string(y) + "#";
  return std::make_shared<AStarSpace::Map>(kSide, kSide, 32, 32, std::string(size_t{kSide} * kSide, '0'), fog, "",
                                           false);
}

// A walk of adjacent nodes: 500 along row 10, then 500 down column 499 (rows 11 to 510).
std::vector<Engine::Vector2Int> Walk() {
  std::vector<Engine::Vector2Int> nodes;
  for (int i = 0; i < kSteps; ++i) nodes.push_back(i < 500 ? Engine::Vector2Int{i, 10} : Engine::Vector2Int{499, 10 + i - 499});
  return nodes;
}

class FogBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    Bench::StartEmptyEngine();
    static const bool registered = Prefab::Register(TanSuoFogGroupData::kTemplatePath, TanSuo3DFogGroup::Describe());
    benchmark::DoNotOptimize(registered);
    fog = Engine::GameObject::Create("fog")->AddComponent<TanSuo3DFogController>();
  }
  void TearDown(const benchmark::State&) override {
    fog = nullptr;
    Bench::StopEngine();
  }
  void Fresh(const std::shared_ptr<AStarSpace::Map>& grid) {
    record = std::make_shared<TanSuoMapVo>();
    fog->Init(record, grid, nullptr);
    // The previous map's groups go at the end of a frame.
    Engine::Player::Step(1.0 / 60.0);
  }

  TanSuo3DFogController* fog = nullptr;
  std::shared_ptr<TanSuoMapVo> record;
};

BENCHMARK_DEFINE_F(FogBench, SetPosFresh)(benchmark::State& state) {
  const auto grid = Grid(0);
  const auto walk = Walk();
  size_t packets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Fresh(grid);
    state.ResumeTiming();
    for (Engine::Vector2Int p : walk) fog->SetPos(p);
    packets += record->fogIndexes.size();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  state.counters["op2PerWalk"] = static_cast<double>(packets) / static_cast<double>(state.iterations());
}
BENCHMARK_REGISTER_F(FogBench, SetPosFresh)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FogBench, SetPosRevisit)(benchmark::State& state) {
  const auto grid = Grid(0);
  const auto walk = Walk();
  Fresh(grid);
  for (Engine::Vector2Int p : walk) fog->SetPos(p);
  for (auto _ : state)
    for (Engine::Vector2Int p : walk) fog->SetPos(p);
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK_REGISTER_F(FogBench, SetPosRevisit)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FogBench, ClearFogRegion)(benchmark::State& state) {
  const auto grid = Grid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Fresh(grid);
    state.ResumeTiming();
    fog->ClearFog(1);
    benchmark::DoNotOptimize(fog->mapData.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kLayer} * kLayer);
  state.counters["op2"] = static_cast<double>(record->fogIndexes.size());
}
BENCHMARK_REGISTER_F(FogBench, ClearFogRegion)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FogBench, MapUpdateFog)(benchmark::State& state) {
  const auto grid = Grid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    grid->UpdateFog(1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kLayer} * kLayer);
}
BENCHMARK_REGISTER_F(FogBench, MapUpdateFog)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
