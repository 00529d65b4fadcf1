// The exploration scene's task tracking: each of the seven nearest-cell queries over 2,000 cells of
// its kind (every cell qualifies, so each is scored), and `SeekTracking` choosing among 50 held
// tasks whose tracked one leads to an enemy among 2,000. A fog controller without a loaded map
// stands in (every node reads as not openable, so the fog term is added throughout); the route
// search is left out of `SeekTracking` (its slot is filled with nothing), as it runs on a path
// worker. The bare peer, measured in the same run: the same nodes' Manhattan distances to the
// avatar and their least, in one plain loop. Target: at most 1 µs per cell scanned, no heap
// allocation in the queries (counted through support/CountingNew.cpp, reported per iteration).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace {

using namespace Veyrun;

constexpr int kCells = 2000;
constexpr int kTasks = 50;
constexpr int32_t kEnemyId = 5;
constexpr int32_t kItem = 300;

// One synthetic scene for each benchmark function to query. The engine owns the scene objects, so
// `scene` and `avatar` are raw pointers that are not deleted here. The model layer, pool and
// tables are released by hand in the destructor, because their order relative to the engine's stop
// matters more than declaration order.
struct TrackingWorld {
  InstallScope modelLayer;
  std::unique_ptr<DataPool> pool;
  std::unique_ptr<StaticDataPool> tables;
  TanSuo3DScene* scene = nullptr;
  TanSuo3DMainCharactorCell* avatar = nullptr;
  // The node of every index, shared by the enemy, resource and NPC of that index, so the bare scan
  // walks the same positions as the queries.
  std::vector<AStarSpace::Node> nodes;

  TrackingWorld() {
    Bench::StartEmptyEngine();
    modelLayer = Models::Install();
    pool = std::make_unique<DataPool>();
    pool->Init();
    tables = std::make_unique<StaticDataPool>();
    auto battles = std::make_shared<StaticBattleEnemyPool>();
    // Ids run from 1 to 10 with `zhanli` 1001 to 1010; the enemy row below names battle 10, the
    // last of them.
    for (int32_t id = 1; id <= 10; ++id) {
      StaticBattleEnemyVo battle;
      battle.tempLateId = id;
      battle.zhanli = 1000 + id;
      battles->datapool.push_back(battle);
    }
    tables->staticBattleEnemyPool = battles;
    Engine::GameObject* root = Engine::GameObject::Create("TanSuo3DScene");
    scene = root->AddComponent<TanSuo3DScene>();
    Engine::Transform* items = Engine::GameObject::Create("itemTrans", root->transform())->transform();
    avatar = Engine::GameObject::Create("avatar", root->transform())->AddComponent<TanSuo3DMainCharactorCell>();
    // The avatar stands at the origin, so a cell's Manhattan distance is simply X + Y.
    // `BM_BareDistanceScan` relies on this and subtracts no avatar position.
    avatar->nowNode = {0, 0};
    scene->mainCharactor = avatar;
    scene->fog = Engine::GameObject::Create("fog", root->transform())->AddComponent<TanSuo3DFogController>();
    auto enemyRow = std::make_shared<StaticTanSuoEnemyVo>();
    enemyRow->id = 31;
    enemyRow->enemyId = kEnemyId;
    enemyRow->battleId = 10;
    // The wanted item is the second drop, behind one that does not match, so finding it takes more
    // than a look at the first entry.
    enemyRow->drops = {DropVo(5, 1, 1), DropVo(5, kItem, 1)};
    auto resourceRow = std::make_shared<StaticTanSuoResourceVo>();
    resourceRow->id = 51;
    resourceRow->type = 2;
    resourceRow->drops = {DropVo(5, 1, 1), DropVo(5, kItem, 1)};
    auto npcRow = std::make_shared<StaticTanSuoNPCVo>();
    npcRow->id = 8;
    for (int i = 0; i < kCells; ++i) {
      // Cells fill rows of 150 starting at (20, 20): index 149 lies at (169, 20), index 150 at
      // (20, 21) and index 1999 at (69, 33). No two indexes share a node, and index 0 is the
      // nearest to the avatar at distance 40.
      const AStarSpace::Node at(20 + i % 150, 20 + (i / 150) % 150);
      nodes.push_back(at);
      auto* enemy = Engine::GameObject::Create("enemy", items)->AddComponent<TanSuo3DEnemyCell>();
      enemy->nowNode = at;
      // Both pointers refer to the same row, and all 2,000 enemies share it, so the cells differ
      // only in node and level.
      enemy->staticTanSuoItemVo = enemyRow;
      enemy->staticTanSuoEnemyVo = enemyRow;
      // Levels cycle from 0 to 6, which leaves 286 enemies tied at the lowest level; the level
      // alone does not single out one cell.
      enemy->enemyLevel = i % 7;
      scene->enemyList.emplace_back(enemy);
      auto* resource = Engine::GameObject::Create("resource", items)->AddComponent<TanSuo3DResourceCell>();
      resource->nowNode = at;
      resource->staticTanSuoItemVo = resourceRow;
      resource->staticTanSuoResourceVo = resourceRow;
      scene->resourceList.emplace_back(resource);
      auto* npc = Engine::GameObject::Create("npc", items)->AddComponent<TanSuo3DNPCCell>();
      npc->nowNode = at;
      npc->staticTanSuoItemVo = npcRow;
      scene->npcList.emplace_back(npc);
    }
  }
  // Teardown is ordered: the engine stops while tables and pool still exist, so cells going away
  // can still reach them, and the model layer ends last, after the pool made under it is gone.
  ~TrackingWorld() {
    // The registry is a process-wide instance, so the empty route search that `HoldTasks` put in
    // has to be cleared here or it would outlive this world.
    HotFix::Registry::Instance().ClearAll();
    scene = nullptr;
    Bench::StopEngine();
    tables.reset();
    pool.reset();
    modelLayer.End();
  }

  // 50 open tasks of rows with descending states; each waits for enemy kEnemyId.
  void HoldTasks() {
    auto rows = std::make_shared<StaticTanSuoTaskPool>();
    for (int32_t i = 0; i < kTasks; ++i) {
      StaticTanSuoTaskVo row;
      row.id = 1000 + i;
      row.taskType = 1 + i % 2;
      // Types alternate between 1 and 2 while states cycle from 0 to 4: row 1007 has type 2 and
      // state 2.
      row.taskState = i % 5;
      // The rows form a ring, so each successor id exists: 1000 leads to 1001, and 1049 leads back
      // to 1000.
      row.nextTaskId = {1000 + (i + 1) % kTasks};
      row.condition = {StaticTanSuoTaskCondition{}};
      row.condition[0].type = 2;
      row.condition[0].id = kEnemyId;
      row.condition[0].num = 1;
      rows->datapool.push_back(row);
    }
    tables->staticTanSuoTaskPool = rows;
    TanSuoModel* model = pool->models->tanSuoModel.get();
    for (int32_t i = 0; i < kTasks; ++i) {
      auto task = std::make_shared<TanSuoTaskVo>();
      // Task ids repeat the row ids 1000 to 1049, so each held task has its row in the pool set
      // above.
      task->id = 1000 + i;
      model->tasks.push_back(task);
    }
    model->nowTrackingVo = model->tasks.front();
    // Row 1000 belongs to the front task, which keeps the tracked task and the tracked row a
    // matching pair.
    model->nowTrackingStaticVo = rows->Hold(rows->GetStaticDataVo(1000));
    HotFix::MethodSlot<&TanSuo3DScene::GetTrackingRoute>{}.Fill([](TanSuo3DScene*) {});
  }
};

// Per-cell time and allocations per iteration.
void Report(benchmark::State& state, uint64_t allocations) {
  // Every benchmark is divided by the same 2,000 cells, so the bare scan and the queries compare
  // directly.
  state.SetItemsProcessed(state.iterations() * kCells);
  // The counter multiplies by the iterations, divides by the time and inverts, giving seconds per
  // cell: an iteration of 2,000 µs shows as 1 µs.
  state.counters["per_cell"] =
      benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Callers pass the sum over the whole run, since this flag divides by the iterations: 3,000
  // allocations in 1,000 iterations show as 3.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Runs one query against a world built before the timed loop. The query must return its result,
// because that value is what keeps the call from being optimized away.
template <class Query>
void RunQuery(benchmark::State& state, Query&& query) {
  TrackingWorld world;
  uint64_t allocations = 0;
  for (auto _ : state) {
    // The counter is a running total, so only the difference around the query is added; setup and
    // reporting stay out of it.
    const uint64_t before = Bench::AllocationCount();
    benchmark::DoNotOptimize(query(*world.scene));
    allocations += Bench::AllocationCount() - before;
  }
  Report(state, allocations);
}

void BM_GetNearestNpcById(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestNpcById(8); });
}
void BM_GetNearestEnemyByEnemyId(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestEnemyByEnemyId(kEnemyId); });
}
// The enemies here carry `enemyId` 5, so -1 equals none of them and every cell qualifies only
// through its meaning of any enemy.
void BM_GetNearestEnemyByEnemyIdAny(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestEnemyByEnemyId(-1); });
}
void BM_GetNearestEnemyByItemId(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestEnemyByItemId(kItem); });
}
void BM_GetLowLevelEnemy(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetLowLevelEnemy(); });
}
void BM_GetNearestEnemyById(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestEnemyById(-1); });
}
void BM_GetNearestResourceById(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestResourceById(51); });
}
// Item and type follow the second drop of the resource row, `DropVo(5, kItem, 1)`.
void BM_GetNearestResourceByItemId(benchmark::State& state) {
  RunQuery(state, [](TanSuo3DScene& s) { return s.GetNearestResourceByItemId(kItem, 5, true, false); });
}
BENCHMARK(BM_GetNearestNpcById)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestEnemyByEnemyId)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestEnemyByEnemyIdAny)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestEnemyByItemId)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetLowLevelEnemy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestEnemyById)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestResourceById)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetNearestResourceByItemId)->Unit(benchmark::kMicrosecond);

void BM_SeekTracking(benchmark::State& state) {
  TrackingWorld world;
  // Called once, before the loop: it appends to the model's task list, so a second call would
  // double the tasks.
  world.HoldTasks();
  TanSuoModel* model = world.pool->models->tanSuoModel.get();
  uint64_t allocations = 0;
  for (auto _ : state) {
    // Raised before each call, so no iteration depends on what the previous one left in the flag.
    model->resetTracking = true;
    const uint64_t before = Bench::AllocationCount();
    world.scene->SeekTracking();
    allocations += Bench::AllocationCount() - before;
    benchmark::DoNotOptimize(world.scene->trackingCell.Get());
  }
  Report(state, allocations);
}
BENCHMARK(BM_SeekTracking)->Unit(benchmark::kMicrosecond);

void BM_BareDistanceScan(benchmark::State& state) {
  TrackingWorld world;
  for (auto _ : state) {
    int64_t best = INT64_MAX;
    // The first node already gives the least distance, 20 + 20 = 40, and the comparison is strict,
    // so `best` is written once per pass and the rest is pure scanning.
    for (const AStarSpace::Node& n : world.nodes) {
      const int64_t d = std::llabs(static_cast<int64_t>(n.X)) + std::llabs(static_cast<int64_t>(n.Y));
      if (d < best) best = d;
    }
    benchmark::DoNotOptimize(best);
  }
  // The zero is a constant, not a measurement: this loop does not read the allocation counter.
  Report(state, 0);
}
BENCHMARK(BM_BareDistanceScan)->Unit(benchmark::kMicrosecond);

}  // namespace
