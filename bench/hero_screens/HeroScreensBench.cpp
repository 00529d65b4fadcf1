// The hero roster over 300 owned heroes: a rebuild through the filters (every hero passed through
// the race and class filters, sorted for the guides, laid into rows of three and handed to the
// list), beside the bare list refilled with 300 rows in the same run; and a hero reply that
// refreshes every visible cell, counting heap allocations per cell (support/CountingNew.cpp).
// Row templates come from the prefab registry at once, so the screen is measured, not the asset
// manager.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroListPanel.h"

namespace Veyrun {
namespace {

constexpr int kHeroes = 300;
constexpr const char* kBareRow = "UI/Bench/BareRow";

std::shared_ptr<Assets::Asset> PrefabAssetOf(const std::string& path) {
  auto asset = std::make_shared<Assets::Asset>();
  asset->kind = Assets::AssetKind::Prefab;
  asset->value = Assets::PrefabAsset{path};
  return asset;
}

struct Roster {
  InstallScope modelLayer = Models::Install();
  std::unique_ptr<DataPool> pool;
  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<Assets::Asset> barAsset = PrefabAssetOf(HeroListBar::kPrefabPath);
  std::shared_ptr<Assets::Asset> bareAsset = PrefabAssetOf(kBareRow);
  HeroListPanel* panel = nullptr;

  Roster() {
    Bench::StartEmptyEngine();
    pool = std::make_unique<DataPool>();
    pool->Init();
    MakeTables();
    for (int32_t i = 1; i <= kHeroes; ++i) {
      auto hero = std::make_shared<HeroVo>();
      hero->index = i, hero->templateId = 100 + (i % 4 + 1) * 10 + (i % 7 + 1);
      hero->zhanli = 1000 + (i * 7919) % 50000, hero->level = i % 140 + 1, hero->xing = i % 31;
      pool->models->heroModel->heros.push_back(hero);
    }
    // The default main formation holds five of them.
    BuZhenModel& formations = *pool->models->buZhenModel;
    auto team = std::make_shared<BuZhenVo>();
    team->index = formations.defaultMainIndex;
    for (int32_t i = 0; i < 5; ++i) team->poses.emplace_back(i * 50 + 1, i, 0);
    formations.buzhenVos.push_back(team);
    Assets::PrefabRegistry::Register(HeroListBar::kPrefabPath, [](Engine::Transform* parent) {
      return Prefab::Build::Tree(HeroListBar::kPrefabPath, HeroListBar::Describe(), parent);
    });
    Assets::PrefabRegistry::Register(kBareRow, [](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("BareRow", parent);
      auto* w = go->AddComponent<Ui::Widget>();
      w->width = 660, w->height = 300;
      go->AddComponent<EndlessScrollBar>()->widget = w;
      return go;
    });
    Engine::GameObject* go = Prefab::Build::Tree("HeroListPanel", HeroListPanel::Describe(), nullptr);
    panel = go->GetComponent<HeroListPanel>();
    const Assets::Asset* bar = barAsset.get();
    const Assets::Asset* bare = bareAsset.get();
    panel->scrollView.Get()->loadTemplate = [bar, bare](const std::string& path, EndlessScrollView::TemplateDone done) {
      done(path == kBareRow ? bare : bar, nullptr);
    };
    for (int f = 0; f < 5; ++f) Frame();  // the screen starts: sorted list, first rows built
  }
  ~Roster() {
    Bench::StopEngine();
    Assets::PrefabRegistry::Unregister(HeroListBar::kPrefabPath);
    Assets::PrefabRegistry::Unregister(kBareRow);
    HeroListPanel::nowList.clear();
  }
  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    for (int32_t color = 1; color <= 4; ++color)
      for (int32_t duty = 1; duty <= 7; ++duty) {
        StaticHeroVo row;
        row.id = 100 + color * 10 + duty, row.color = color, row.duty = duty, row.zhongzu = duty % 4;
        row.icon = "h" + std::to_string(row.id), row.name = "英雄" + std::to_string(row.id);
        heroes->datapool.push_back(row);
      }
    tables->staticHeroPool = heroes;
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    for (int32_t level = 1; level <= 140; ++level) {
      StaticHeroWeiJieVo row;
      row.level = level, row.lLevel = (level - 1) / 20 + 1, row.sLevel = (level - 1) % 20 + 1;
      ranks->datapool.push_back(row);
    }
    tables->staticHeroWeiJiePool = ranks;
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    for (int32_t level = 0; level <= 30; ++level) {
      StaticHeroShengXingVo row;
      row.level = level, row.lLevel = level / 3;
      stars->datapool.push_back(row);
    }
    tables->staticHeroShengXingPool = stars;
  }
  static void Frame() { Engine::Player::Step(1.0 / 60.0); }
};

void PerUnit(benchmark::State& state, const char* unit, double units) {
  state.counters[std::string("ns_per_") + unit] =
      benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A class picked and picked again: one rebuild filtered to that class, one of every hero. Each
// passes all 300 heroes through the filters.
void BM_RosterRebuildThroughFilters(benchmark::State& state) {
  Roster r;
  int32_t duty = 1;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    r.panel->OnSelectZhiYe(duty);
    r.panel->OnSelectZhiYe(duty);
    duty = duty % 7 + 1;
  }
  PerUnit(state, "hero", 2.0 * kHeroes);
  state.counters["allocs_per_rebuild"] =
      static_cast<double>(Bench::AllocationCount() - before) / (2.0 * static_cast<double>(state.iterations()));
  state.counters["rows"] = static_cast<double>(r.panel->rows().size());
}
BENCHMARK(BM_RosterRebuildThroughFilters)->Unit(benchmark::kMicrosecond);

// The peer of the same run: the roster's list emptied and refilled with 300 bare rows.
void BM_BareListRefill300(benchmark::State& state) {
  Roster r;
  EndlessScrollView* list = r.panel->scrollView.Get();
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    list->Remove();
    for (int i = 0; i < kHeroes; ++i) list->AddChild(kBareRow, i);
    list->MoveToIndex(0);
  }
  PerUnit(state, "row", kHeroes);
  state.counters["allocs_per_refill"] =
      static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareListRefill300)->Unit(benchmark::kMicrosecond);

// A hero reply as the model has applied it: every visible cell redraws power, rank, stars, mark
// and dot.
void BM_HeroReplyRefreshesVisibleCells(benchmark::State& state) {
  Roster r;
  size_t cells = 0;
  for (HeroListCell* cell : r.panel->gameObject()->GetComponentsInChildren<HeroListCell>(false))
    if (cell->heroVo) ++cells;
  if (cells == 0) {
    state.SkipWithError("no visible cells");
    return;
  }
  EventCenter& events = EventCenter::instance();
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) events.CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
  PerUnit(state, "cell", static_cast<double>(cells));
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["allocs_per_cell"] = static_cast<double>(Bench::AllocationCount() - before) /
                                      (static_cast<double>(state.iterations()) * static_cast<double>(cells));
}
BENCHMARK(BM_HeroReplyRefreshesVisibleCells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Veyrun

BENCHMARK_MAIN();
