// The avatar's node change (`UpdateNowNode`: fog centre, the node event, footprint, auto-collect,
// the throttled report and the nearest cell) with 100, 500 and 2,000 cells spread over the five
// kinds, none of them in reach, so every list is scanned whole, and 50 closed teleports beside
// them, each hearing the node event and running its nearness test (out of reach, so none opens).
// The report is held back (it goes out at most once a second, not per node) and no fog controller
// is placed, so what is timed is the scene's own scan and the teleports' tests. The bare peer, measured in the same run: the
// same cells' squared node distances summed in one plain loop. Target: at most 20 µs per node
// change at 2,000 cells, and linear in cells.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;

constexpr int32_t kGrid = 200;
constexpr int kClosedTeleports = 50;

struct MoveWorld {
  TanSuo3DScene* scene = nullptr;
  TanSuo3DMainCharactorCell* avatar = nullptr;
  std::vector<AStarSpace::Node> nodes;

  explicit MoveWorld(int cells) {
    Bench::StartEmptyEngine();
    Engine::GameObject* root = Engine::GameObject::Create("TanSuo3DScene");
    scene = root->AddComponent<TanSuo3DScene>();
    Engine::Transform* items = Engine::GameObject::Create("itemTrans", root->transform())->transform();
    scene->map =
        std::make_shared<AStarSpace::Map>(kGrid, kGrid, 32, 24, std::string(kGrid * kGrid, '0'), "", "", false);
    avatar = Engine::GameObject::Create("avatar", root->transform())->AddComponent<TanSuo3DMainCharactorCell>();
    avatar->nowNode = {0, 0};
    scene->mainCharactor = avatar;
    scene->OnCheckNeareatCell = [](TanSuoMapCell* cell) { benchmark::DoNotOptimize(cell); };
    for (int i = 0; i < cells; ++i) {
      // Far from the avatar's corner: out of every reach.
      const AStarSpace::Node at(20 + i % 150, 20 + (i / 150) % 150);
      nodes.push_back(at);
      Engine::GameObject* go = Engine::GameObject::Create("cell", items);
      switch (i % 5) {
        case 0: {
          auto* c = go->AddComponent<TanSuo3DResourceCell>();
          c->autoCollect = i % 10 == 0;
          c->nowNode = at;
          scene->resourceList.emplace_back(c);
          break;
        }
        case 1: Add(go->AddComponent<TanSuo3DEnemyCell>(), at, scene->enemyList); break;
        case 2: Add(go->AddComponent<TanSuo3DNPCCell>(), at, scene->npcList); break;
        case 3: Add(go->AddComponent<TanSuo3DChuanSongCell>(), at, scene->chuansongList); break;
        default: Add(go->AddComponent<TanSuo3DBuildingCell>(), at, scene->buildingList); break;
      }
    }
    for (int i = 0; i < kClosedTeleports; ++i) {
      auto* gate = Engine::GameObject::Create("teleport", items)->AddComponent<TanSuo3DChuanSongCell>();
      const AStarSpace::Node at(40 + i, 120);
      gate->transform()->SetLocalPosition({32.0f * at.X + 16, 0, 24.0f * at.Y * 1.3054f});
      gate->tansuoMap = scene;
      auto row = std::make_shared<StaticTanSuoChuanSongVo>();
      row->id = 9000 + i;
      row->x = at.X;
      row->y = at.Y;
      row->openDistance = 10000;
      gate->Init(row);
      Add(gate, at, scene->chuansongList);
    }
  }
  ~MoveWorld() {
    Bench::StopEngine();
  }
  template <class Cell>
  static void Add(Cell* cell, AStarSpace::Node at, std::vector<Engine::Ref<Cell>>& list) {
    cell->nowNode = at;
    list.emplace_back(cell);
  }
};

void BM_UpdateNowNode(benchmark::State& state) {
  MoveWorld world(static_cast<int>(state.range(0)));
  int32_t x = 0;
  for (auto _ : state) {
    // The report waits for its second: never due here.
    world.scene->lastUpdateTime = 1e30f;
    world.avatar->nowNode = {x, 1};
    world.scene->UpdateNowNode({x, 1});
    x = (x + 1) % 10;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UpdateNowNode)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_BareNodeScan(benchmark::State& state) {
  MoveWorld world(static_cast<int>(state.range(0)));
  int32_t x = 0;
  for (auto _ : state) {
    int64_t sum = 0;
    for (const AStarSpace::Node& n : world.nodes) {
      const int64_t dx = n.X - x, dy = n.Y - 1;
      sum += dx * dx + dy * dy;
    }
    benchmark::DoNotOptimize(sum);
    x = (x + 1) % 10;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareNodeScan)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
