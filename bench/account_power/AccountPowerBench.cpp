// Account power over a realistic account: 150 heroes, a fully claimed codex (five level tables
// of 15 rows per hero), 100 exhibits in 25 suits; and reading response 1025 with 300 heroes.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// The static hero table and the 300-hero response run over 300 ids from 80300001. Only the first
// kHeroes of them get codex rows and enter the account, so kHeroes must not exceed 300, or the
// iterator range that cuts the response down would run past its end.
constexpr int kHeroes = 150;
// Keep this a multiple of four. With 102, the last two exhibits would name suit 26, while the suit
// loop stops at 102 / 4 = 25.
constexpr int kExhibits = 100;
constexpr int kCodexLevels = 15;

// One template serves the five codex tables because their row types share these field names. The
// attribute code cycles through 12, 14 and 16 with the level: level 4 gives code 14 with value 14,
// level 15 gives code 12 with value 25.
template <class Row>
Row CodexRow(int32_t heroId, int32_t level) {
  Row row;
  row.heroId = heroId;
  row.level = level;
  row.rewardType = 1;
  row.rewardAtts = {{12 + (level % 3) * 2, 10.0 + level}};
  return row;
}

// Member order matters: the model layer is installed before the constructor body creates the
// DataPool, and destruction runs in reverse, so the pool goes while the tables and the model layer
// still exist.
struct Account {
  InstallScope modelLayer = Models::Install();
  StaticDataPool store;
  std::unique_ptr<DataPool> pool;
  Json heroes300;

  Account() {
    pool = std::make_unique<DataPool>();
    store.staticHeroPool = std::make_shared<StaticHeroPool>();
    store.staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
    store.staticTuJianHeroWeiJiePool = std::make_shared<StaticTuJianHeroWeiJiePool>();
    store.staticTuJianHeroXingJiPool = std::make_shared<StaticTuJianHeroXingJiPool>();
    store.staticTuJianHeroZhuangBeiPool = std::make_shared<StaticTuJianHeroZhuangBeiPool>();
    store.staticTuJianHeroShenHuaPool = std::make_shared<StaticTuJianHeroShenHuaPool>();
    store.staticTuJianHeroShouHuXingPool = std::make_shared<StaticTuJianHeroShouHuXingPool>();
    store.staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    store.staticChenLiePinTaoZhuangPool = std::make_shared<StaticChenLiePinTaoZhuangPool>();
    store.staticChenLiePinStarPool = std::make_shared<StaticChenLiePinStarPool>();

    // The attribute codes match those in weiJieUp below, and the levels 1 to 140 span the range of
    // the third InitStaticData argument, 1 + h % 140.
    for (int32_t lv = 1; lv <= 140; ++lv) {
      StaticHeroWeiJieVo rank;
      rank.level = lv;
      rank.atts = {{10, 100.0 * lv}, {12, 10.0 * lv}, {14, 5.0 * lv}, {18, 5.0 * lv}};
      store.staticHeroWeiJiePool->datapool.push_back(rank);
    }
    for (int32_t h = 0; h < 300; ++h) {
      StaticHeroVo hero;
      hero.id = 80300001 + h;
      hero.weiJieUp = {{10, 2}, {12, 1.5}, {14, 1.2}, {18, 1.2}};
      store.staticHeroPool->datapool.push_back(hero);
    }
    for (int32_t h = 0; h < kHeroes; ++h) {
      const int32_t id = 80300001 + h;
      TuJianHeroVo claimed;
      claimed.templateId = id;
      claimed.newReward = true;
      for (int32_t lv = 1; lv <= kCodexLevels; ++lv) {
        store.staticTuJianHeroWeiJiePool->datapool.push_back(CodexRow<StaticTuJianHeroWeiJieVo>(id, lv));
        store.staticTuJianHeroXingJiPool->datapool.push_back(CodexRow<StaticTuJianHeroXingJiVo>(id, lv));
        store.staticTuJianHeroZhuangBeiPool->datapool.push_back(CodexRow<StaticTuJianHeroZhuangBeiVo>(id, lv));
        store.staticTuJianHeroShenHuaPool->datapool.push_back(CodexRow<StaticTuJianHeroShenHuaVo>(id, lv));
        store.staticTuJianHeroShouHuXingPool->datapool.push_back(CodexRow<StaticTuJianHeroShouHuXingVo>(id, lv));
        // Every level that gets a table row is also entered as claimed, 75 per hero over the five
        // lists.
        for (auto* levels : {&claimed.weijieList, &claimed.xingList, &claimed.equipList, &claimed.shenHuaList,
                             &claimed.shouhuxingList})
          levels->push_back(lv);
      }
      pool->models->tuJianModel->SetHero(claimed);
    }

    Json exhibits = Json::array();
    for (int32_t e = 0; e < kExhibits; ++e) {
      StaticChenLiePinVo row;
      row.id = 5001 + e;
      row.taozhuangId = 1 + e / 4;
      store.staticChenLiePinPool->datapool.push_back(row);
      // Both ends are included, so each exhibit has 26 rows, and the row for star 0 carries zero
      // values.
      for (int32_t star = 0; star <= 25; ++star) {
        StaticChenLiePinStarVo level;
        level.id = row.id;
        level.level = star;
        level.atts = {{12, 20.0 * star}, {10, 150.0 * star}};
        store.staticChenLiePinStarPool->datapool.push_back(level);
      }
      exhibits.push_back({{"a", row.id}, {"b", 5 + e % 20}, {"c", 0}, {"d", 1}});
    }
    for (int32_t s = 1; s <= kExhibits / 4; ++s) {
      for (int32_t tier : {0, 5, 10, 15, 20, 25}) {
        StaticChenLiePinTaoZhuangVo suit;
        suit.taozhuangId = s;
        // This must invert taozhuangId = 1 + e / 4 above. Suit 25 lists 5097 to 5100, the exhibits
        // with e from 96 to 99.
        suit.ids = {5001 + (s - 1) * 4, 5002 + (s - 1) * 4, 5003 + (s - 1) * 4, 5004 + (s - 1) * 4};
        suit.xingLevel = tier;
        suit.atts = {{13, 1.0 + tier}};
        store.staticChenLiePinTaoZhuangPool->datapool.push_back(suit);
      }
    }
    // A rejected update stops the program, since the timings would otherwise describe an
    // incomplete account.
    if (!pool->models->chenLiePinModel->Update(Json{{"a", exhibits}, {"b", Json::array()}, {"c", 0}})) std::abort();

    Json heroes = Json::array();
    for (int32_t h = 0; h < 300; ++h) {
      HeroVo vo;
      vo.InitStaticData(80300001 + h, h + 1, 1 + h % 140, 1 + h % 15, 0, 0, 0, 1, 1, 1);
      // The response entries come from HeroVo's own serialisation, so they follow its field layout
      // without a second copy here.
      heroes.push_back(vo.GetJsonData());
    }
    heroes300 = Json{{"heros", heroes}, {"a", 0}};
    // A copy, so that cutting its list leaves heroes300 whole for the response benchmark.
    Json first150 = heroes300;
    first150["heros"] = Json(std::vector<Json>(heroes.begin(), heroes.begin() + kHeroes));
    if (!pool->models->heroModel->Update(first150)) std::abort();
  }
};

// Built on the first call and then shared by both benchmarks. Each calls it before its loop, which
// keeps the set-up out of the measured time.
Account& TheAccount() {
  static Account account;
  return account;
}

void BM_GetAllZhanLi(benchmark::State& state) {
  Account& account = TheAccount();
  int64_t sink = 0;
  for (auto _ : state) sink += account.pool->models->heroModel->GetAllZhanLi();
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_GetAllZhanLi)->Unit(benchmark::kMicrosecond);

// Each iteration fills a new, empty model instead of updating one that already holds the heroes,
// and the pool's own heroModel is not the one updated.
void BM_Response1025_300Heroes(benchmark::State& state) {
  Account& account = TheAccount();
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<HeroModel>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(model->Update(account.heroes300));
    state.PauseTiming();
    // Destroyed explicitly while the timer is paused; left to the end of the scope, the destructor
    // would run with the timer on.
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Response1025_300Heroes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Veyrun

// Defines main, so it stands outside the namespaces and may appear only once in an executable.
BENCHMARK_MAIN();
