// The hold-to-upgrade control: one attempt (top, gate and cost tests, the request handed over)
// with the reply check that follows it, the hero looked up among 300 owned heroes; and the
// one-key walk over the 140-row rank table with two costs a row, all of them affordable, so
// every row merges the running total and tests it.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/StandIns.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "support/EmptyEngine.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/HoldToUpgrade.h"

namespace Veyrun {
namespace {

constexpr int kHeroes = 300;
constexpr int kRanks = 140;
constexpr int32_t kGold = ResourceType::DROP_TILI;
constexpr int32_t kItem = ResourceType::DROP_COMMONITEM;

struct Setup {
  HeroModel heroes;
  std::vector<StaticHeroWeiJieVo> ranks;
  HoldToUpgrade control;
  int32_t target = kHeroes / 2;
  int64_t sent = 0;

  Setup() {
    Bench::StartEmptyEngine();
    for (int i = 1; i <= kHeroes; ++i) {
      auto hero = std::make_shared<HeroVo>();
      hero->index = i, hero->templateId = 131, hero->level = 1;
      heroes.heros.push_back(hero);
    }
    for (int level = 1; level <= kRanks; ++level) {
      StaticHeroWeiJieVo row;
      row.level = level, row.lLevel = (level - 1) / 20 + 1, row.sLevel = (level - 1) % 20 + 1;
      row.needResources = {DropVo(kGold, 0, 100), DropVo(kItem, 5001, 2)};
      ranks.push_back(row);
    }
    HoldingsSeam::standIn().res[kGold] = int64_t{1} << 40;
    HoldingsSeam::standIn().items[5001] = 1 << 30;
    HoldToUpgrade::Host h;
    h.atTop = [this] { return Hero()->level >= kRanks; };
    h.gateMet = [] { return true; };
    h.cost = [this] { return ranks[static_cast<size_t>(Hero()->level - 1)].needResources; };
    h.needsConfirm = [] { return false; };
    h.send = [this](int32_t upTime) { sent += upTime; };
    h.level = [this] { return Hero()->level; };
    h.stopTest = [this] { return ranks[static_cast<size_t>(Hero()->level - 1)].sLevel == 1; };
    h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
      for (const StaticHeroWeiJieVo& row : ranks)
        if (row.level >= 1 && !step(row.needResources)) return;
    };
    control.Configure(std::move(h));
  }
  ~Setup() { HoldingsSeam::standIn() = {}; }
  HeroVo* Hero() { return heroes.GetHeroVoByIndex(target); }
};

void BM_ControlAttemptAndReplyCheck(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    s.control.SendWeiJiePkt();
    HeroVo* hero = s.Hero();
    hero->level = hero->level % (kRanks - 1) + 1;  // the reply's rise, wrapping before the top
    s.control.CheckShengJie();
  }
  benchmark::DoNotOptimize(s.sent);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlAttemptAndReplyCheck);

void BM_LevelUpMaxWalk(benchmark::State& state) {
  Setup s;
  int32_t steps = 0;
  for (auto _ : state) steps = s.control.CountMaxSteps();
  if (steps != kRanks) state.SkipWithError("the walk did not cover every row");
  state.SetItemsProcessed(state.iterations() * kRanks);
}
BENCHMARK(BM_LevelUpMaxWalk);

}  // namespace
}  // namespace Veyrun
