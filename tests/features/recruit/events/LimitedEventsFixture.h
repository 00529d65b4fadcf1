#pragma once
// The limited recruitment dungeon and task screens over the event screen's test: three dungeon
// stages per event (enemies 4101–4103, a reward of one ticket each), a task table of both
// events, skill and artifact rows of the target heroes, and recordings where the battle set-up
// and the go-to jumps would lead away.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/recruit/XianDingZhaoMuFixture.h"
#include "features/recruit/events/XianDingZhaoMuFuBenPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun::Testing {

class LimitedEventsTest : public XianDingZhaoMuTest {
 protected:
  static constexpr int32_t kStages = 3;

  void SetUp() override {
    XianDingZhaoMuTest::SetUp();
    XianDingZhaoMuFuBenPanel::nowBattleVo.reset();
    for (int32_t id : {PANEL_ID::XianDingZhaoMuFuBenPanel, PANEL_ID::XianDingZhaoMuBuZhenTipPanel,
                       PANEL_ID::XianDingZhaoMuFuBenInfo1Panel, PANEL_ID::XianDingZhaoMuFuBenInfo2Panel,
                       PANEL_ID::XianDingZhaoMuFuBenInfo3Panel, PANEL_ID::XianDingZhaoMuTaskPanel})
      UsePrefab(PathOf(id));
    UsePrefab(XianDingZhaoMuFuBenBar::kPrefabPath);
    UsePrefab("UI/XianDingZhaoMuPanel/XianDingZhaoMuTaskPanel/XianDingZhaoMuTaskBar");
    for (auto field :
         {&StaticDataPool::staticXianDingZhaoMuFuBenPool, &StaticDataPool::staticXianDingZhaoMuFuBen2Pool}) {
      auto pool = std::make_shared<StaticXianDingZhaoMuFuBenPool>();
      for (int32_t id = 1; id <= kStages; ++id) {
        StaticXianDingZhaoMuFuBenVo row;
        row.id = id, row.desc = "关卡" + std::to_string(id), row.battleId = 4100 + id;
        row.reward = {DropVo(ResourceType::DROP_COMMONITEM, kTicket, id)};
        row.desc2 = "提示" + std::to_string(id);
        pool->datapool.push_back(row);
      }
      (*tables).*field = pool;
    }
    auto enemies = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t id = 4101; id <= 4100 + kStages; ++id) {
      StaticBattleEnemyVo row;
      row.tempLateId = id;
      enemies->datapool.push_back(row);
    }
    tables->staticBattleXianDingZhaoMuPool = enemies;
    // Heroes 301 and 302: active skill 71, passives 72 and 73, artifact skill 74 (two levels
    // each; the popups show the second); 302 has no artifact row.
    auto skills = std::make_shared<StaticSkillPool>();
    for (int32_t id : {71, 72, 73, 74})
      for (int32_t level : {1, 2}) {
        StaticSkillVo row;
        row.id = id, row.level = level, row.name = "技能" + std::to_string(id);
        row.shotDesc = "技能" + std::to_string(id) + "级" + std::to_string(level);
        skills->datapool.push_back(row);
      }
    tables->staticSkillPool = skills;
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      row.skillIdZhuDong = 71, row.skillIdBeiDong1 = 72, row.skillIdBeiDong2 = 73, row.skillIdShenQi = 74;
      row.jianPing = "评" + std::to_string(row.id);
      row.rating = {1, 2, 3, 4, 5, 0};
    }
    auto artifacts = std::make_shared<StaticShenQiPool>();
    StaticShenQiVo artifact;
    artifact.templateId = kHero, artifact.name = "神器301", artifact.desc2 = "神器说明", artifact.icon = "sq301";
    artifacts->datapool.push_back(artifact);
    tables->staticShenQiPool = artifacts;
    HotFix::MethodSlot<&BattleStartTool::InitXianDingZhaoMu>().Fill(
        [this](BattleStartTool*, std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> stage,
               BattleStartTool::EnemyRow enemy, BattleStartTool::Hook hook) {
          starts.push_back({stage ? stage->id : -1, enemy ? enemy->tempLateId : -1, hook ? 1 : 0});
        });
    HotFix::MethodSlot<&JumpTool::Jump>().Fill([this](int32_t type, int32_t param) { jumps.push_back({type, param}); });
  }
  void TearDown() override {
    HotFix::MethodSlot<&BattleStartTool::InitXianDingZhaoMu>().Clear();
    HotFix::MethodSlot<&JumpTool::Jump>().Clear();
    XianDingZhaoMuFuBenPanel::nowBattleVo.reset();
    XianDingZhaoMuTest::TearDown();
  }

  // The event in use, as the event screen sets it.
  XianDingZhaoMuModel& Use(int32_t modelId = 1) {
    XianDingZhaoMuPanelBase::nowModel = &Event(modelId);
    return Event(modelId);
  }
  // A state response with the dungeon's progress.
  static std::string Progress(int32_t code, int32_t nowBattleId, const std::vector<int32_t>& claimed) {
    return R"({"pd":)" + std::to_string(code) + R"(,"d":)" + std::to_string(nowBattleId) + R"(,"g":)" +
           Json(claimed).dump() + "}";
  }
  // The limited recruitment requests sent, whole.
  std::vector<Json> EventPackets() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      const int32_t id = packet.is_object() ? packet.value("pktId", 0) : 0;
      if (id == 61 || id == 62) out.push_back(packet);
    }
    return out;
  }

  std::vector<std::vector<int32_t>> starts;  // stage, enemy, whether a start hook came
  std::vector<std::pair<int32_t, int32_t>> jumps;
};

}  // namespace Veyrun::Testing
