// The red-dot state over a large account: 150 heroes (5 in the default main formation), 100
// exhibits whose next star is out of reach (so the stopping pass visits every one), every feature
// open (no unlock rows). Figures: the heroes aggregate per hero, the exhibit pass per exhibit, and
// a whole Init recompute as a ratio to one UpdateHeroPoint pass timed in the same loop.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

constexpr int kHeroes = 150;
constexpr int kExhibits = 100;

struct Account {
  InstallScope modelLayer = Models::Install();
  InstallScope mainLayer = UiMain::Install();
  StaticDataPool store;
  std::unique_ptr<DataPool> pool;
  RedPointManager manager;

  Account() {
    pool = std::make_unique<DataPool>();
    store.staticHeroPool = std::make_shared<StaticHeroPool>();
    store.staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    store.staticChenLiePinStarPool = std::make_shared<StaticChenLiePinStarPool>();
    for (int32_t h = 0; h < kHeroes; ++h) {
      StaticHeroVo hero;
      hero.id = 80300001 + h;
      store.staticHeroPool->datapool.push_back(hero);
    }
    Json exhibits = Json::array();
    for (int32_t e = 0; e < kExhibits; ++e) {
      StaticChenLiePinVo row;
      row.id = 5001 + e;
      store.staticChenLiePinPool->datapool.push_back(row);
      for (int32_t star = 0; star <= 25; ++star) {
        StaticChenLiePinStarVo level;
        level.id = row.id;
        level.level = star;
        level.needResources = {DropVo(ResourceType::DROP_ZUANSHI, 0, 1'000'000'000)};
        store.staticChenLiePinStarPool->datapool.push_back(level);
      }
      exhibits.push_back({{"a", row.id}, {"b", 5 + e % 20}, {"c", 0}, {"d", 1}});
    }
    if (!pool->models->chenLiePinModel->Update(Json{{"a", exhibits}, {"b", Json::array()}, {"c", 0}})) std::abort();

    Json heroes = Json::array();
    for (int32_t h = 0; h < kHeroes; ++h) {
      HeroVo vo;
      vo.InitStaticData(80300001 + h, h + 1, 1 + h % 140, 1 + h % 15, 0, 0, 0, 1, 1, 1);
      heroes.push_back(vo.GetJsonData());
    }
    if (!pool->models->heroModel->Update(Json{{"heros", heroes}, {"a", 0}})) std::abort();
    Json cells = Json::array({1, 2, 3, 4, 5});
    for (int cell = 5; cell < 20; ++cell) cells.push_back(0);
    const int32_t main = pool->models->buZhenModel->defaultMainIndex;
    if (!pool->models->buZhenModel->Update(Json{{"a", Json::array({{{"a", main}, {"b", cells}, {"c", {0, 0, 0}}}})}}))
      std::abort();
    manager.Init();
  }
};

Account& TheAccount() {
  static Account account;
  return account;
}

void BM_UpdateHeroPoint(benchmark::State& state) {
  Account& account = TheAccount();
  for (auto _ : state) account.manager.UpdateHeroPoint();
  state.counters["per_hero"] =
      benchmark::Counter(kHeroes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateHeroPoint)->Unit(benchmark::kMicrosecond);

// The stopping pass finds no dot, so it asks every exhibit.
void BM_ExhibitPass(benchmark::State& state) {
  Account& account = TheAccount();
  const Payload none;
  for (auto _ : state) account.manager.OnChenLiePin(none);
  if (account.manager.blChenLiePin) state.SkipWithError("an exhibit has a dot: the pass stopped early");
  state.counters["per_exhibit"] =
      benchmark::Counter(kExhibits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExhibitPass)->Unit(benchmark::kMicrosecond);

void BM_Init(benchmark::State& state) {
  Account& account = TheAccount();
  for (auto _ : state) account.manager.Init();
}
BENCHMARK(BM_Init)->Unit(benchmark::kMicrosecond);

// Both timed in one loop, so the ratio holds under the machine's load at that moment.
void BM_InitOverHeroPass(benchmark::State& state) {
  Account& account = TheAccount();
  using Clock = std::chrono::steady_clock;
  Clock::duration init{}, heroes{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    account.manager.Init();
    const auto t1 = Clock::now();
    account.manager.UpdateHeroPoint();
    const auto t2 = Clock::now();
    init += t1 - t0;
    heroes += t2 - t1;
  }
  state.counters["init_over_hero_pass"] = std::chrono::duration<double>(init) / std::chrono::duration<double>(heroes);
}
BENCHMARK(BM_InitOverHeroPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Veyrun

BENCHMARK_MAIN();
