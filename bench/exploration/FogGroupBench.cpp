// The fog groups' share of one fog update: every group gets its batch of changed sub-points (the
// corner bits of 21 cleared fog cells, as one footprint lays down) the way the controller hands
// them out, writes them, uploads its grid once and redraws. Groups of 720 × 1280 over fog cells
// of 32, side by side; 4 and 64 groups. The baseline, measured in the same run: the same batches
// written into a bare float grid per group (no upload, no redraw). Per-group time should not grow
// with the number of groups.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "exploration/world/fog/FogData.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;

constexpr int32_t kGroupWidth = 720;
constexpr int32_t kGroupHeight = 1280;
constexpr int32_t kCell = 32;
constexpr int32_t kCellsX = kGroupWidth / kCell;
constexpr int32_t kCellsY = kGroupHeight / kCell;

// 21 cells around the group's middle, four sub-points each.
std::vector<FogData> Batch(int32_t column, int32_t row) {
  std::vector<FogData> out;
  const int32_t cx = column * kCellsX + kCellsX / 2;
  const int32_t cy = row * kCellsY + kCellsY / 2;
  for (int32_t i = -2; i <= 2; ++i)
    for (int32_t j = -2; j <= 2; ++j) {
      if ((i == -2 || i == 2) && (j == -2 || j == 2)) continue;
      const int32_t x = cx + i, y = cy + j;
      out.emplace_back(2 * x, 2 * y, uint16_t{8});
      out.emplace_back(2 * x + 1, 2 * y, uint16_t{4});
      out.emplace_back(2 * x, 2 * y + 1, uint16_t{2});
      out.emplace_back(2 * x + 1, 2 * y + 1, uint16_t{1});
    }
  return out;
}

struct Groups {
  std::vector<TanSuo3DFogGroup*> groups;
  std::vector<std::vector<FogData>> batches;
  std::shared_ptr<Engine::ComputeBuffer> colors = std::make_shared<Engine::ComputeBuffer>(
      16 * kCell * kCell + 16 * kCell * kCell, static_cast<int>(sizeof(Engine::Color)));

  explicit Groups(int count) {
    Bench::StartEmptyEngine();
    const int columns = count == 4 ? 2 : 8;
    for (int k = 0; k < count; ++k) {
      const int32_t column = k % columns, row = k / columns;
      auto* group = Engine::GameObject::Create("fogGroup")->AddComponent<TanSuo3DFogGroup>();
      group->computeMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("TanSuo/Fog"));
      group->Init(colors, kGroupWidth, kGroupHeight, kCell, kCell, kCellsX, kCellsY, column, row, nullptr);
      group->AddData({});  // textures built, as after the first Show
      groups.push_back(group);
      batches.push_back(Batch(column, row));
    }
  }
  ~Groups() { Bench::StopEngine(); }
};

void BM_FogGroupsAddData(benchmark::State& state) {
  Groups world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (size_t k = 0; k < world.groups.size(); ++k) world.groups[k]->AddData(world.batches[k]);
    Engine::Graphics::ClearBlits();
  }
  state.counters["perGroup"] = benchmark::Counter(static_cast<double>(state.iterations() * world.groups.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FogGroupsAddData)->Arg(4)->Arg(64);

void BM_FogGroupsBareWrites(benchmark::State& state) {
  Groups world(static_cast<int>(state.range(0)));
  std::vector<std::vector<float>> grids(world.groups.size(),
                                        std::vector<float>(static_cast<size_t>(kCellsX * kCellsY * 4)));
  for (auto _ : state) {
    for (size_t k = 0; k < world.groups.size(); ++k) {
      const TanSuo3DFogGroup& g = *world.groups[k];
      for (const FogData& p : world.batches[k])
        grids[k][static_cast<size_t>(p.pos.x - g.startX + (p.pos.y - g.startY) * 2 * kCellsX)] = p.type;
    }
    benchmark::DoNotOptimize(grids.data());
  }
  state.counters["perGroup"] = benchmark::Counter(static_cast<double>(state.iterations() * world.groups.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FogGroupsBareWrites)->Arg(4)->Arg(64);

}  // namespace
