// The main skills list (screen 134) over 60 skills, 40 learned: one skill reply (1208, as the
// model has applied it) rebuilds the list, filling only the rows in view; beside it, the same
// list refilled with 60 bare rows in the same run. Per visible row and the ratio of the two are
// what to compare. Row templates come from the prefab registry at once and no asset manager
// runs, so icons are asked for but not loaded: the screen is measured, not the asset manager.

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
#include "models/hero/SkillMainModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/EmptyEngine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillPanel.h"

namespace Veyrun {
namespace {

constexpr int kSkills = 60;
constexpr int kLearned = 40;
constexpr int kLevels = 100;
constexpr int kIterations = 3000;
constexpr const char* kBareRow = "UI/Bench/BareSkillRow";

std::shared_ptr<Assets::Asset> PrefabAssetOf(const std::string& path) {
  auto asset = std::make_shared<Assets::Asset>();
  asset->kind = Assets::AssetKind::Prefab;
  asset->value = Assets::PrefabAsset{path};
  return asset;
}

// Half of the learned skills can be raised, as a real answer would say.
class EvenSkillsRaisable final : public IMainSkillRedPoint {
 public:
  bool MainSkill(const SkillMainLevelVo& skill) override { return skill.templateId % 2 == 0; }
};

struct SkillList {
  InstallScope modelLayer = Models::Install();
  InstallScope seams;
  EvenSkillsRaisable dots;
  std::unique_ptr<DataPool> pool;
  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<Assets::Asset> cellAsset = PrefabAssetOf(MainSkillCell::kPrefabPath);
  std::shared_ptr<Assets::Asset> bareAsset = PrefabAssetOf(kBareRow);
  MainSkillPanel2* panel = nullptr;

  SkillList() {
    Bench::StartEmptyEngine();
    seams.Set<MainSkillRedPointSeam>(&dots);
    pool = std::make_unique<DataPool>();
    pool->Init();
    pool->startPacketEnd = true;
    MakeTables();
    SkillMainModel& model = *pool->models->skillMainModel;
    for (int32_t i = 0; i < kLearned; ++i) {
      auto vo = std::make_shared<SkillMainLevelVo>();
      vo->templateId = 60000 + i, vo->level = 1 + (i * 37) % kLevels, vo->open = true;
      model.skills.push_back(vo);
    }
    Assets::PrefabRegistry::Register(MainSkillCell::kPrefabPath, [](Engine::Transform* parent) {
      return Prefab::Build::Tree(MainSkillCell::kPrefabPath, MainSkillCell::Describe(), parent);
    });
    Assets::PrefabRegistry::Register(kBareRow, [](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("BareSkillRow", parent);
      auto* w = go->AddComponent<Ui::Widget>();
      w->width = 600, w->height = 130;
      go->AddComponent<EndlessScrollBar>()->widget = w;
      return go;
    });
    Engine::GameObject* go = Prefab::Build::Tree("MainSkillPanel2", MainSkillPanel2::Describe(), nullptr);
    panel = go->GetComponent<MainSkillPanel2>();
    const Assets::Asset* cell = cellAsset.get();
    const Assets::Asset* bare = bareAsset.get();
    panel->skillEndlessScrollView.Get()->loadTemplate = [cell, bare](const std::string& path,
                                                                     EndlessScrollView::TemplateDone done) {
      done(path == kBareRow ? bare : cell, nullptr);
    };
    for (int f = 0; f < 5; ++f) Engine::Player::Step(1.0 / 60.0);  // the screen starts and fills
  }
  ~SkillList() {
    Bench::StopEngine();
    Assets::PrefabRegistry::Unregister(MainSkillCell::kPrefabPath);
    Assets::PrefabRegistry::Unregister(kBareRow);
  }
  // Main-skill rows and cost rows for 100 levels of each skill, 60 ranks.
  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    std::string lines = "header\r\n";
    auto costs = std::make_shared<StaticMainSkillCostPool>();
    for (int32_t s = 0; s < kSkills; ++s)
      for (int32_t level = 1; level <= kLevels; ++level) {
        const std::string id = std::to_string(60000 + s);
        lines += id + "," + std::to_string(level) + ",0|0,0|0,技能" + id + ",造成#点伤害,ic" + id +
                 ",1,0,0,60,30,5,0,0,7,0,null,0,ani," + std::to_string(1 + s % 60) + ",0|0|" +
                 std::to_string(10 * level) + ",1,next\r\n";
        StaticMainSkillCostVo cost;
        cost.id = 60000 + s, cost.level = level, cost.upgradeLevel = level;
        cost.lLevel = (level - 1) / 20 + 1, cost.sLevel = (level - 1) % 20 + 1;
        costs->datapool.push_back(cost);
      }
    auto mains = std::make_shared<StaticMainSkillPool>();
    mains->AddData(StaticDataPool::LoadData(lines));
    tables->staticMainSkillPool = mains;
    tables->staticMainSkillCostPool = costs;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (int32_t level = 1; level <= 60; ++level) {
      StaticZhuJueWeiJieVo rank;
      rank.level = level, rank.weiJieName = "位阶" + std::to_string(level);
      ranks->datapool.push_back(rank);
    }
    tables->staticZhuJueWeiJiePool = ranks;
  }
  int VisibleRows() const {
    int rows = 0;
    for (const auto& bar : panel->skillEndlessScrollView.Get()->bars)
      if (auto* cell = dynamic_cast<MainSkillCell*>(bar.Get()); cell && cell->skillMainLevelVo) ++rows;
    return rows;
  }
};

void PerUnit(benchmark::State& state, const char* unit, double units) {
  state.counters[std::string("ns_per_") + unit] =
      benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SkillReplyRebuildsMainSkillList60(benchmark::State& state) {
  SkillList list;
  const int visible = list.VisibleRows();
  if (visible == 0 || list.panel->skillEndlessScrollView.Get()->datas.size() != kSkills) {
    state.SkipWithError("the list did not fill");
    return;
  }
  EventCenter& events = EventCenter::instance();
  for (auto _ : state) events.CallEvent(Opcodes::RESPONSE_ROLE_SKILL);
  PerUnit(state, "visible_row", visible);
  state.counters["visible_rows"] = visible;
}
BENCHMARK(BM_SkillReplyRebuildsMainSkillList60)->Unit(benchmark::kMicrosecond)->Iterations(kIterations);

// The peer of the same run: that list emptied and refilled with 60 bare rows, back at its offset
// as the screen's rebuild is.
void BM_BareListRefill60(benchmark::State& state) {
  SkillList list;
  EndlessScrollView* rows = list.panel->skillEndlessScrollView.Get();
  for (auto _ : state) {
    const Engine::Vector2 offset = rows->panel.Get()->clipOffset();
    rows->Remove();
    for (int i = 0; i < kSkills; ++i) rows->AddChild(kBareRow, i);
    rows->MoveToOffset(offset);
  }
  PerUnit(state, "row", kSkills);
}
BENCHMARK(BM_BareListRefill60)->Unit(benchmark::kMicrosecond)->Iterations(kIterations);

}  // namespace
}  // namespace Veyrun
