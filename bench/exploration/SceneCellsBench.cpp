// The exploration scene's cells from the tables: each create operation over 500 rows of its kind
// on a fresh map, and a refresh (the five kinds a task answer brings in line) when nothing has
// changed. The cells' bodies are stand-ins that only keep their row, so what is timed is the
// scene's own work: the pools' by-map lookups, the shown rules, the look-up of existing cells and
// the copies of the templates. The baselines, measured in the same run: for the creates, the 500
// template copies alone; for the refresh, the five by-map lookups alone. The map-event rows name
// no timeline, so each holder's Create adds one log line (the journal is off). Counts heap allocations (support/CountingNew.cpp) per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace {

using namespace Veyrun;

constexpr int kRows = 500;
constexpr int32_t kMap = 7;

template <class Kind, class Row>
class Body : public Kind {
 public:
  void Create(std::shared_ptr<AStarSpace::AStarPath>, std::shared_ptr<const StaticTanSuoMapVo>,
              std::shared_ptr<const StaticTanSuoItemVo> row, TanSuo3DScene*) override {
    this->staticTanSuoItemVo = std::move(row);
  }
  void Init(std::shared_ptr<const Row>) override {}
  void Remove() override { Engine::Object::DestroyImmediate(this->gameObject()); }
};

template <class B>
Engine::GameObject* Template(Engine::Transform* parent) {
  Engine::GameObject* original = Engine::GameObject::Create("template", parent);
  original->SetActive(false);
  Engine::MarkTemplate(original, [](Engine::Transform* under) {
    Engine::GameObject* go = Engine::GameObject::Create("cell", under);
    go->AddComponent<B>();
    return go;
  });
  return original;
}

template <class Row>
std::vector<Row> Rows(int32_t firstId) {
  std::vector<Row> rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    rows[i].id = firstId + i;
    rows[i].mapId = kMap;
  }
  return rows;
}

struct World {
  StaticDataPool tables;
  TanSuo3DScene* scene = nullptr;

  World() {
    Bench::StartEmptyEngine();
    Engine::GameObject* root = Engine::GameObject::Create("TanSuo3DScene");
    scene = root->AddComponent<TanSuo3DScene>();
    scene->itemTrans = Engine::GameObject::Create("itemTrans", root->transform())->transform();
    scene->animTrans = Engine::GameObject::Create("animTrans", root->transform())->transform();
    scene->npcTemplate = Template<Body<TanSuo3DNPCCell, StaticTanSuoNPCVo>>(root->transform());
    scene->enemyTemplate = Template<Body<TanSuo3DEnemyCell, StaticTanSuoEnemyVo>>(root->transform());
    scene->resourceTemplate = Template<Body<TanSuo3DResourceCell, StaticTanSuoResourceVo>>(root->transform());
    scene->buildingTemplate = Template<Body<TanSuo3DBuildingCell, StaticTanSuoBuildingVo>>(root->transform());
    scene->chuansongTemplate = Template<Body<TanSuo3DChuanSongCell, StaticTanSuoChuanSongVo>>(root->transform());
    // The holders are the real ones; their rows name no timeline, so they load nothing.
    Engine::GameObject* anim = Engine::GameObject::Create("animTemplate", root->transform());
    anim->SetActive(false);
    Engine::MarkTemplate(anim, [](Engine::Transform* under) {
      Engine::GameObject* go = Engine::GameObject::Create("anim", under);
      go->AddComponent<TanSuo3DAnimCell>();
      return go;
    });
    scene->animTemplate = anim;
    auto map = std::make_shared<StaticTanSuoMapVo>();
    map->id = kMap;
    scene->staticTanSuoMapVo = map;

    tables.staticTanSuoNPCPool = std::make_shared<StaticTanSuoNPCPool>();
    tables.staticTanSuoNPCPool->datapool = Rows<StaticTanSuoNPCVo>(10000);
    tables.staticTanSuoEnemyPool = std::make_shared<StaticTanSuoEnemyPool>();
    tables.staticTanSuoEnemyPool->datapool = Rows<StaticTanSuoEnemyVo>(20000);
    tables.staticTanSuoResourcePool = std::make_shared<StaticTanSuoResourcePool>();
    tables.staticTanSuoResourcePool->datapool = Rows<StaticTanSuoResourceVo>(30000);
    tables.staticTanSuoBuildingPool = std::make_shared<StaticTanSuoBuildingPool>();
    tables.staticTanSuoBuildingPool->datapool = Rows<StaticTanSuoBuildingVo>(40000);
    tables.staticTanSuoChuanSongPool = std::make_shared<StaticTanSuoChuanSongPool>();
    tables.staticTanSuoChuanSongPool->datapool = Rows<StaticTanSuoChuanSongVo>(50000);
    tables.staticTanSuoMapEventPool = std::make_shared<StaticTanSuoMapEventPool>();
    auto events = Rows<StaticTanSuoMapEventVo>(60000);
    // Shown until task 1 is finished, which it never is.
    for (auto& row : events) row.disappearId = 1;
    tables.staticTanSuoMapEventPool->datapool = std::move(events);
  }
  ~World() {
    Bench::StopEngine();
  }

  void Clear() {
    for (Engine::Transform* parent : {scene->itemTrans.Get(), scene->animTrans.Get()})
      for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
    scene->npcList.clear();
    scene->enemyList.clear();
    scene->resourceList.clear();
    scene->buildingList.clear();
    scene->chuansongList.clear();
    scene->animList.clear();
  }

  void Refresh() {
    scene->CreateNPCs();
    scene->CreateEnemies();
    scene->CreateResources();
    scene->CreateBuildings();
    scene->CreateAnimations();
  }
};

void Report(benchmark::State& state, uint64_t allocations, double rows) {
  state.counters["ns_per_row"] =
      benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

using Create = void (TanSuo3DScene::*)();

// One kind created on a fresh map: 500 new cells.
void BM_Create(benchmark::State& state, Create create) {
  World world;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    world.Clear();
    state.ResumeTiming();
    (world.scene->*create)();
  }
  Report(state, Bench::AllocationCount() - before, kRows);
}
BENCHMARK_CAPTURE(BM_Create, CreateNPCs, &TanSuo3DScene::CreateNPCs);
BENCHMARK_CAPTURE(BM_Create, CreateEnemies, &TanSuo3DScene::CreateEnemies);
BENCHMARK_CAPTURE(BM_Create, CreateResources, &TanSuo3DScene::CreateResources);
BENCHMARK_CAPTURE(BM_Create, CreateBuildings, &TanSuo3DScene::CreateBuildings);
BENCHMARK_CAPTURE(BM_Create, CreateChuanSong, &TanSuo3DScene::CreateChuanSong);
BENCHMARK_CAPTURE(BM_Create, CreateAnimations, &TanSuo3DScene::CreateAnimations);

// A task answer that changes nothing: five kinds of 500 rows, every row shown and with its cell.
void BM_RefreshUnchanged(benchmark::State& state) {
  World world;
  world.Refresh();
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) world.Refresh();
  Report(state, Bench::AllocationCount() - before, 5.0 * kRows);
}
BENCHMARK(BM_RefreshUnchanged);

// The baseline of the creates: 500 copies of the NPC template under itemTrans, nothing else.
void BM_InstantiateOnly(benchmark::State& state) {
  World world;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    world.Clear();
    state.ResumeTiming();
    for (int i = 0; i < kRows; ++i)
      benchmark::DoNotOptimize(
          Engine::Instantiate(world.scene->npcTemplate.Get(), world.scene->itemTrans.Get(), Engine::Vector3::zero()));
  }
  Report(state, Bench::AllocationCount() - before, kRows);
}
BENCHMARK(BM_InstantiateOnly);

// The baseline of the refresh: the five pools' by-map lookups alone.
void BM_RefreshLookupsOnly(benchmark::State& state) {
  World world;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.tables.staticTanSuoNPCPool->GetStaticDataVoByMapId(kMap));
    benchmark::DoNotOptimize(world.tables.staticTanSuoEnemyPool->GetStaticDataVoByMapId(kMap));
    benchmark::DoNotOptimize(world.tables.staticTanSuoResourcePool->GetStaticDataVoByMapId(kMap));
    benchmark::DoNotOptimize(world.tables.staticTanSuoBuildingPool->GetStaticDataVoByMapId(kMap));
    benchmark::DoNotOptimize(world.tables.staticTanSuoMapEventPool->GetStaticDataVoList(kMap));
  }
  Report(state, Bench::AllocationCount() - before, 5.0 * kRows);
}
BENCHMARK(BM_RefreshLookupsOnly);

}  // namespace
