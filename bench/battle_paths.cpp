// The next-step question of fighter movement (BattleMapModel::GetOkPosByTowActor: an occupancy
// pass, the path search, a second pass and the body fit) on an 8-row and a 9-row map with
// holes, 7 fighters a side, a boss of radius 150 and one of radius 100 among them. Counter:
// questions per second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {
namespace {

// Rows from 0 up; '0' is a hole.
StaticGameMapVo MapRow(int32_t id, const std::vector<std::string>& rows) {
  StaticGameMapVo vo;
  vo.tempLateId = id;
  vo.mapLW = 5;
  vo.mapLH = static_cast<int32_t>(rows.size());
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < vo.mapLH; ++y) vo.listPos.emplace_back(x, y, rows[static_cast<size_t>(y)][x] - '0');
  return vo;
}

StaticDataPool& Store() {
  static StaticDataPool store;
  if (!store.staticGameMapPool) {
    store.staticGameMapPool = std::make_shared<StaticGameMapPool>();
    store.staticGameMapPool->datapool.push_back(
        MapRow(8, {"11111", "11111", "11111", "10111", "11111", "11101", "01111", "11111"}));
    store.staticGameMapPool->datapool.push_back(
        MapRow(9, {"11111", "11111", "01111", "11111", "11011", "11111", "11110", "11111", "11111"}));
  }
  return store;
}

struct Spec {
  int32_t camp, x, y, radius, duty;
};

// Camp 1 in rows 0 to 2, camp 2 in rows 5 to 7 around a big boss; holes left free.
constexpr Spec kFighters[] = {
    {1, 0, 0, 0, 1}, {1, 2, 0, 0, 4},   {1, 4, 0, 0, 5},   {1, 1, 1, 0, 2}, {1, 3, 1, 0, 3},
    {1, 0, 2, 0, 1}, {1, 4, 2, 100, 1}, {2, 2, 6, 150, 1}, {2, 0, 7, 0, 5}, {2, 4, 7, 0, 4},
    {2, 0, 5, 0, 2}, {2, 4, 5, 0, 3},   {2, 1, 4, 0, 1},   {2, 4, 4, 0, 1},
};

BattleControl& Control() {
  static BattleControl* control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  return *control;
}

void BM_NextStep(benchmark::State& state) {
  Store();
  BattleControl& control = Control();
  control.Init(1, false, false, nullptr, 0, nullptr);
  const auto mapId = static_cast<int32_t>(state.range(0));
  control.battleMapModel->CreateInitMapData(mapId, &control);
  if (control.battleMapModel->nowUseMapId != mapId) {
    state.SkipWithError("the map did not load");
    return;
  }
  std::vector<BaseActive*> camp1, camp2;
  for (const Spec& s : kFighters) {
    auto f = std::make_shared<BaseActive>();
    f->battleRoleVo = std::make_shared<BattleRoleVo>();
    f->battleRoleVo->now_camp = s.camp;
    f->battleRoleVo->ActorDuty = s.duty;
    f->stateVo = std::make_shared<StateVo>();
    f->stateVo->nowPos->x = static_cast<float>(s.x);
    f->stateVo->nowPos->y = static_cast<float>(s.y);
    f->excRadiu = s.radius;
    f->battleControl = &control;
    (s.camp == 1 ? camp1 : camp2).push_back(f.get());
    control.battleCenter->activeList.push_back(std::move(f));
  }
  BattleMapModel& model = *control.battleMapModel;
  size_t k = 0;
  int64_t moved = 0;
  for (auto _ : state) {
    // Every fighter of camp 1 toward every fighter of camp 2 in turn, and back.
    const size_t a = k % camp1.size(), b = (k / camp1.size()) % camp2.size();
    BaseActive* atk = (k & 1) ? camp2[b] : camp1[a];
    BaseActive* target = (k & 1) ? camp1[a] : camp2[b];
    std::shared_ptr<BattleV2> step = model.GetOkPosByTowActor(atk, target);
    moved += step->x != atk->stateVo->nowPos->x || step->y != atk->stateVo->nowPos->y;
    benchmark::DoNotOptimize(step);
    ++k;
  }
  state.counters["questions/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["moved"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
  control.battleCenter->activeList.clear();
}

BENCHMARK(BM_NextStep)->Arg(8)->Arg(9)->ArgName("rows");

}  // namespace
}  // namespace Veyrun
