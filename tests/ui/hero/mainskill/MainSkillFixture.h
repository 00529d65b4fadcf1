#pragma once
// The main-skill screens over the hero screens' fixture: a small main-skill table, its cost and
// preview rows, main-character ranks, the skill model and the started login.
//
// Cost rows of a skill with N levels: level L is tier (L − 1) / 10 + 1, step (L − 1) mod 10 + 1,
// so 1 is "青铜级+1", 10 "青铜级+10", 11 "白银级+1" and 20 "白银级+10". Rank level R is named
// "位阶R". Skill 60001 has 40 levels and three effects (ids 0, 3, 1 in that order of first row);
// the others have few levels and no preview rows.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/SkillMainModel.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/SkillPreviewPanel.h"

namespace Veyrun::Testing {

class MainSkillTest : public HeroScreensTest {
 protected:
  struct Skill {
    int32_t id;
    int32_t levels;     // rows in the main-skill table and the cost table
    int32_t openLevel;  // the rank that opens it
    int32_t nuqi = 30;
    int32_t effectType = 1;
  };

  void SetUp() override {
    HeroScreensTest::SetUp();
    MainSkillRedPointSeam::standIn() = {};
    for (int32_t id : {PANEL_ID::MainSkillPanel2, PANEL_ID::MainSkillPanel, PANEL_ID::MainSkillInfoPanel,
                       PANEL_ID::SkillPreviewPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {MainSkillCell::kPrefabPath, MainSkillBar::kPrefabPath, MainSkillInfoBar::kPrefabPath,
                            SkillPreviewBar::kCurrentPath, SkillPreviewBar::kPassedPath, SkillPreviewBar::kAheadPath})
      UsePrefab(row);
    // Table order 60004, 60002, 60001, 60003, 60005.
    skills = {{60004, 1, 40}, {60002, 3, 20}, {60001, 40, 1, 50, 3}, {60003, 5, 5}, {60005, 5, 10}};
    previews = {{60001, 0, 1, "伤害[]100[-]"}, {60001, 3, 1, "眩晕[]1[-]秒"},  {60001, 0, 10, "伤害[]200[-]"},
                {60001, 1, 30, "护盾[]50[-]"}, {60001, 0, 20, "伤害[]300[-]"}, {60001, 1, 40, "护盾[]90[-]"}};
    model = ModelOf(&ModelSet::skillMainModel);
    DataPool::instance->startPacketEnd = true;
  }
  void TearDown() override {
    MainSkillRedPointSeam::standIn() = {};
    HeroScreensTest::TearDown();
  }

  // The tables of `skills` and `previews`, then the assets and screens.
  void StartScreens() {
    std::string lines;
    auto costs = std::make_shared<StaticMainSkillCostPool>();
    for (const Skill& s : skills)
      for (int32_t level = 1; level <= s.levels; ++level) {
        lines += SkillLine(s, level);
        if (missingCost.count(s.id) && missingCost[s.id] == level) continue;
        StaticMainSkillCostVo cost;
        cost.id = s.id, cost.level = level, cost.upgradeLevel = level;
        cost.lLevel = (level - 1) / 10 + 1, cost.sLevel = (level - 1) % 10 + 1;
        costs->datapool.push_back(cost);
      }
    auto mains = std::make_shared<StaticMainSkillPool>();
    mains->AddData(StaticDataPool::LoadData("header\r\n" + lines));
    tables->staticMainSkillPool = mains;
    tables->staticMainSkillCostPool = costs;
    auto stages = std::make_shared<StaticSkillPreviewPool>();
    stages->datapool = previews;
    tables->staticSkillPreviewPool = stages;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (int32_t level = 1; level <= 60; ++level) {
      StaticZhuJueWeiJieVo rank;
      rank.level = level, rank.weiJieName = "位阶" + std::to_string(level);
      ranks->datapool.push_back(rank);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    for (const Skill& s : skills) AddAsset("PicRes/skillIcon/ic" + std::to_string(s.id) + ".tex",
                                           Assets::AssetKind::Texture, "64 64\nPIXELS");
    Start();
  }

  static std::string SkillLine(const Skill& s, int32_t level) {
    std::vector<std::string> cells = {
        std::to_string(s.id), std::to_string(level), "0|0", "0|0",
        "技能" + std::to_string(s.id), "造成#点伤害", "ic" + std::to_string(s.id), "1", "0", "0", "60",
        std::to_string(s.nuqi), "5", "0", "0", "7", "0", "null", "0", "ani", std::to_string(s.openLevel),
        "0|0|" + std::to_string(10 * level), std::to_string(s.effectType), "next"};
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
    return line + "\r\n";
  }

  // The model holds these learned skills, in this order.
  void Learn(const std::vector<std::pair<int32_t, int32_t>>& idLevels) {
    model->skills.clear();
    for (const auto& [id, level] : idLevels) {
      auto vo = std::make_shared<SkillMainLevelVo>();
      vo->templateId = id, vo->level = level, vo->open = true;
      model->skills.push_back(vo);
    }
  }
  static std::string SkillReply(const std::vector<std::pair<int32_t, int32_t>>& idLevels) {
    std::string list;
    for (const auto& [id, level] : idLevels)
      list += (list.empty() ? "" : ",") + std::string(R"({"a":)") + std::to_string(id) + R"(,"b":)" +
              std::to_string(level) + "}";
    return R"({"pd":1208,"a":[)" + list + "]}";
  }

  // The records the list holds, in order.
  static std::vector<std::pair<int32_t, int32_t>> Listed(EndlessScrollView* list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& record : list->datas)
      if (const auto* vo = record->data.As<std::shared_ptr<SkillMainLevelVo>>()) out.emplace_back((*vo)->templateId, (*vo)->level);
    return out;
  }
  // The row objects of the list by record index.
  template <class Row>
  static std::map<int, Row*> Rows(EndlessScrollView* list) {
    std::map<int, Row*> out;
    for (const auto& bar : list->bars)
      if (auto* row = dynamic_cast<Row*>(bar.Get())) out[row->index] = row;
    return out;
  }
  void Close(int32_t panelId) {
    ui->DestroyInt(panelId);
    EXPECT_TRUE(RunUntil([this, panelId] { return !ui->HadOpenPanel(panelId); }));
    RunFrames(1);
  }
  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeInHierarchy(); }
  template <class W>
  static bool Shows(const Engine::Ref<W>& widget) { return widget.Get() && widget.Get()->gameObject()->activeInHierarchy(); }
  template <class W>
  static std::string TextOf(const Engine::Ref<W>& label) { return label.Get() ? label.Get()->text : "<none>"; }

  std::vector<Skill> skills;
  std::vector<StaticSkillPreviewVo> previews;
  std::map<int32_t, int32_t> missingCost;  // skill id → the level whose cost row is left out
  SkillMainModel* model = nullptr;
};

}  // namespace Veyrun::Testing
