#pragma once
// The race trial's screens over a screen test: the real models and the features' install,
// hand-made tables (four race types of three stages each, an enemy row per type, three big boxes
// whose second has the smallest threshold), the player "阿明" with hero portrait row 501, the
// test dialogs and tips, a bare battle screen to say which battle type ended, and the sends
// captured. The server clock stands on Monday 6 January 2025, 10:00 at UTC+8 unless a test
// moves it.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/FeaturesInstall.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun::Testing {

// Monday 6 January 2025, 10:00 at UTC+8, in milliseconds; its midnight in seconds.
inline constexpr int64_t kRaceNow = 1736128800000;
inline constexpr int64_t kRaceMidnight = 1736092800;

class RaceTrialTest : public ScreenTest {
 protected:
  static constexpr int32_t kLevels = 3;
  static constexpr const char* kMe = "阿明";

  // Stage (t, l): id 100 t + l, enemy row 900 + t, battle reward l × 100 gold, daily reward
  // 15 l of item 10023 + t then l breakthrough items.
  static int32_t StageId(int32_t type, int32_t level) { return 100 * type + level; }

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kRaceNow);
    models = DataPool::instance->models.get();
    models->roleVo->roleName = kMe;
    models->roleVo->templateId = 501;
    tables = std::make_unique<StaticDataPool>();
    tables->staticShenGeShiLianPool = std::make_shared<StaticShenGeShiLianPool>();
    tables->staticBattleShenGeShiLianPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticShenGeShiLianBoxPool = std::make_shared<StaticShenGeShiLianBoxPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    for (int32_t t = 1; t <= 4; ++t) {
      for (int32_t l = 1; l <= kLevels; ++l) {
        StaticShenGeShiLianVo row;
        row.id = StageId(t, l), row.type = t, row.level = l, row.battleId = 900 + t, row.zhongzu = t;
        row.levelName = "第" + std::to_string(l) + "关";
        row.battleRewards = {DropVo(1, 0, l * 100)};
        row.boxReward = {DropVo(5, 10023 + t, 15 * l), DropVo(5, 10023, l)};
        tables->staticShenGeShiLianPool->datapool.push_back(row);
      }
      StaticBattleEnemyVo enemy;
      enemy.tempLateId = 900 + t;
      tables->staticBattleShenGeShiLianPool->datapool.push_back(enemy);
    }
    for (int32_t clear : {5, 3, 10}) {
      StaticShenGeShiLianBoxVo box;
      box.clearNum = clear;
      box.drops = {DropVo(1, 0, clear * 1000)};
      tables->staticShenGeShiLianBoxPool->datapool.push_back(box);
    }
    StaticHeroVo hero;
    hero.id = 501, hero.name = "剑士", hero.icon = "h501";
    tables->staticHeroPool->datapool.push_back(hero);
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ShenGeShiLianListPanel, PANEL_ID::ShenGeShiLianEnterPanel,
                       PANEL_ID::ShenGeShiLianChallengePanel, PANEL_ID::ShenGeShiLianResultPanel,
                       PANEL_ID::ShenGeShiLianUpdateRecode1Panel, PANEL_ID::ShenGeShiLianUpdateRecode2Panel,
                       PANEL_ID::ShenGeShiLianUpdateRecode3Panel, PANEL_ID::ShenGeShiLianDailyBoxPanel,
                       PANEL_ID::ShenGeShiLianBoxPanel, PANEL_ID::RankingShenGePanel, PANEL_ID::ShenGeShiLianPanel})
      UsePrefab(PathOf(id));
    AddScreen(PANEL_ID::BattlePanel, ScreenBuilder<BattlePanel>({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    ShenGeShiLianChallengePanel::nowBattle.reset();  // the shown stage outlives its screen
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // A 1214 with (type, progress, open) per entry and the opened big boxes.
  static std::string Trial(const std::vector<std::tuple<int32_t, int32_t, bool>>& entries,
                           std::vector<int32_t> boxes = {}, bool dailyBox = false) {
    Json list = Json::array();
    for (const auto& [type, progress, open] : entries)
      list.push_back(Json{{"a", type}, {"b", progress}, {"c", 0}, {"d", open}, {"e", 10 * type},
                          {"f", Json::array()}, {"g", dailyBox}});
    return Json{{"pd", 1214}, {"a", list}, {"b", boxes}}.dump();
  }
  // A 1215 of race stage `id`: the fastest and the lowest-power clear, null where `name` is empty.
  static std::string Best(int32_t id, const std::string& fastName, int32_t frames, const std::string& powerName,
                          int64_t power) {
    auto clear = [](const std::string& name, int32_t frames, int64_t power) -> Json {
      if (name.empty()) return nullptr;
      return Json{{"a", name}, {"b", 501}, {"c", frames}, {"d", power}, {"e", Json::array()},
                  {"f", Json::array()}, {"g", Json::array()}};
    };
    return Json{{"pd", 1215}, {"b", 19}, {"a", Json{{"a", id}, {"b", clear(fastName, frames, power)},
                                                    {"c", clear(powerName, frames, power)}}}}
        .dump();
  }

  // The requests sent with that packet id, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }

  // A bare battle screen of `battleType`, as when a result panel is being raised over it.
  void BattleOf(int32_t battleType) {
    UiObject battle = Open(PANEL_ID::BattlePanel);
    ASSERT_TRUE(battle);
    battle.get()->GetComponent<BattlePanel>()->nowBattleType = battleType;
  }
  static void RaiseResult(std::shared_ptr<const BattleEndReport> report) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload::Of(std::move(report)));
  }

  bool captureSends = true;  // false for tests over a scripted server
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
