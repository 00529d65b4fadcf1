#pragma once
// The hero skill views over the hero screens' fixture: skill rows for two templates, artifact
// grade rows, the artifact model, a main-skill cost row, and the skill screens of the install.
//
// Template 111 ("A"): normal attack 100, active 101 (3 levels), passive 102 (5 levels), no second
// passive, artifact 104 (2 levels). Template 112 ("B"): 200–204, one level each, passive 2 at
// 203 and a rage cost of 0 on its active. Template 113: active 777, which has no rows. Level L of
// a skill asks for star level 3(L−1) (the star rows give L−1 stars); skill 101's rage is 50.
// Artifact level 9 is grade (4, 3).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/ShenQiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/hero/HeroScreensFixture.h"

namespace Veyrun::Testing {

class HeroSkillsTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kA = 111, kB = 112, kBroken = 113;

  void SetUp() override {
    HeroScreensTest::SetUp();
    MakeSkillTables();
    for (int32_t id : {PANEL_ID::HeroSkillPanel, PANEL_ID::HeroSkillPreviewPanel, PANEL_ID::HeroSkillInfoPanel,
                       PANEL_ID::HeroShenQiSkillInfoPanel, PANEL_ID::HeroChaKanPanel, PANEL_ID::HeroGongLvePanel,
                       PANEL_ID::HeroShenQiPanel})
      UsePrefab(PathOf(id));
    UsePrefab("UI/HeroPanel/HeroSkillPanel/HeroSkillEffectBar");
    UsePrefab("UI/HeroPanel/HeroSkillPanel/HeroShenQiSkillInfoBar");
    UsePrefab("UI/HeroPanel/HeroShenQiPanel/ShenQiShuXingBar");
  }
  void TearDown() override {
    for (Engine::GameObject* made : built)
      if (made) Engine::Object::Destroy(made);
    built.clear();
    HeroScreensTest::TearDown();
  }

  static StaticSkillVo Skill(int32_t id, int32_t level, int32_t nuQi = 0) {
    StaticSkillVo row;
    row.id = id, row.level = level, row.skillNuQi = nuQi;
    row.name = "技" + std::to_string(id) + "-" + std::to_string(level);
    row.icon = "sk" + std::to_string(id);
    row.desc = "造成#点伤害", row.descParam = "0|0|" + std::to_string(10 * level);
    row.nextDesc = "提升至[]" + std::to_string(10 * level) + "[-]";
    row.openLevel = 3 * (level - 1);
    row.skilDis = 350;
    return row;
  }

  void MakeSkillTables() {
    auto skills = std::make_shared<StaticSkillPool>();
    auto add = [&](int32_t id, int32_t levels, int32_t nuQi = 0) {
      for (int32_t level = 1; level <= levels; ++level) skills->datapool.push_back(Skill(id, level, nuQi));
    };
    add(100, 1), add(101, 3, 50), add(102, 5), add(104, 2);
    add(200, 1), add(201, 1, 0), add(202, 1), add(203, 1), add(204, 1);
    add(900, 3);  // a main-character skill
    tables->staticSkillPool = skills;
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      if (row.id == kA) row.skillIdPuGong = 100, row.skillIdZhuDong = 101, row.skillIdBeiDong1 = 102,
                        row.skillIdBeiDong2 = 0, row.skillIdShenQi = 104;
      if (row.id == kB) row.skillIdPuGong = 200, row.skillIdZhuDong = 201, row.skillIdBeiDong1 = 202,
                        row.skillIdBeiDong2 = 203, row.skillIdShenQi = 204;
      if (row.id == kBroken) row.skillIdPuGong = 100, row.skillIdZhuDong = 777;
      row.sudu = 120;
    }
    auto grades = std::make_shared<StaticHeroShenQiUpPool>();
    for (int32_t level = 0; level <= 12; ++level) {
      StaticHeroShenQiUpVo row;
      row.level = level, row.lLevel = level / 3 + 1, row.sLevel = level % 3;
      if (level == 9) row.lLevel = 4, row.sLevel = 3;
      grades->datapool.push_back(row);
    }
    tables->staticHeroShenQiUpPool = grades;
    auto costs = std::make_shared<StaticMainSkillCostPool>();
    StaticMainSkillCostVo cost;
    cost.id = 900, cost.level = 2, cost.lLevel = 3, cost.sLevel = 2;
    costs->datapool.push_back(cost);
    tables->staticMainSkillCostPool = costs;
  }

  // An owned hero with the given records {id, level, open}.
  std::shared_ptr<HeroVo> Hero(int32_t index, int32_t templateId, std::vector<SkillLevelVo> records,
                               int32_t level = 50, int32_t xing = 30) {
    auto hero = Own(index, templateId, 100, level, xing);
    hero->skills = std::move(records);
    hero->shenqi = 9;
    return hero;
  }
  static SkillLevelVo Rec(int32_t id, int32_t level, bool open = true) {
    SkillLevelVo record;
    record.templateId = id, record.level = level, record.open = open;
    return record;
  }
  void OwnArtifact(int32_t templateId) { models->shenQiModel->shenqis.push_back(templateId); }

  // A description built on its own, as a page or a codex screen embeds it; its first frame has run.
  template <class T>
  T* Build(const Prefab::Node& description) {
    Engine::GameObject* made = Prefab::Build::Tree(description.name(), description, nullptr);
    built.push_back(made);
    RunFrames(1);
    return made ? made->GetComponent<T>() : nullptr;
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  template <class T>
  T* OpenPanel(int32_t id) {
    if (!RunUntil([&] { return IsOpen(id) && ui->GetPanelComponentById<T>(id); })) return nullptr;
    return ui->GetPanelComponentById<T>(id);
  }

  std::vector<Engine::GameObject*> built;
};

}  // namespace Veyrun::Testing
