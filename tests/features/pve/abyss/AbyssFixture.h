#pragma once
// The abyss screens over a screen test: the real models, the features' install, hand-made
// tables and the sends captured. The server clock stands on Monday 6 January 2025, 10:00 at
// UTC+8 unless a test moves it.
//
// Level rows (id, icon level, band, difficulty, threshold, deduction):
//   1: 1, roles 1–99,    普通, 0,    100      4: 3, roles 100–200, 普通, 0,    100
//   2: 1, roles 1–99,    困难, 1000, 200      5: 6, roles 100–200, 终极, 1500, 100
//   3: 2, roles 1–99,    噩梦, 2000, 300
// Rank rewards of row 2: rank 1 +500 points and 100 gold, rank 2 +300 and 50 gold, rank 3 +0.
// Buff heroes in table order 301, 302, 303, 304, 305 (five ids for four slots); 301 has two
// steps, (2 stars, 0 guardian) +5% and then (1 star, 0 guardian) +3%.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/login/ServerTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/ShowUpFixture.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

// Monday 6 January 2025, 10:00 at UTC+8.
inline constexpr int64_t kAbyssNow = 1736128800000;
inline constexpr const char* kAbyssMe = "r-me";

inline void MakeAbyssTables(StaticDataPool& t) {
  t.staticShenYuanPool = std::make_shared<StaticShenYuanPool>();
  t.staticShenYuanRewardPool = std::make_shared<StaticShenYuanRewardPool>();
  t.staticShenYuanBuffPool = std::make_shared<StaticShenYuanBuffPool>();
  t.staticHeroPool = std::make_shared<StaticHeroPool>();
  const StaticShenYuanVo levels[] = {
      {1, 1, 1, 99, 1, 0, 100},    {2, 1, 1, 99, 2, 1000, 200},    {3, 2, 1, 99, 3, 2000, 300},
      {4, 3, 100, 200, 1, 0, 100}, {5, 6, 100, 200, 4, 1500, 100},
  };
  for (const StaticShenYuanVo& row : levels) t.staticShenYuanPool->datapool.push_back(row);
  const int32_t rewardRows[][3] = {{2, 1, 500}, {2, 2, 300}, {2, 3, 0}};
  for (const auto& r : rewardRows) {
    StaticShenYuanRewardVo row;
    row.id = r[0], row.rank = r[1], row.jifen = r[2];
    if (r[2] > 0) row.reward = {DropVo(1, 0, r[2] / 5)};
    t.staticShenYuanRewardPool->datapool.push_back(row);
  }
  Tables::TableReport report("Config/ShenYuanHero");
  std::string text = "header\r\n";
  for (const char* line : {"301,1,2,0,5", "302,1,1,0,7", "301,1,1,0,3", "303,1,1,0,4", "304,1,1,0,6", "305,1,1,0,50"})
    text += std::string(line) + "\r\n";
  t.staticShenYuanBuffPool->AddData(StaticDataPool::LoadData(text, &report));
  // Stages 1–10 of row 2 fight line-ups 901–910 of min(stage, 3) enemies and 1000 × stage power;
  // row 1 has no stages.
  t.staticShenYuanBattlePool = std::make_shared<StaticShenYuanBattlePool>();
  t.staticBattleShenYuanPool = std::make_shared<StaticBattleEnemyPool>();
  for (int32_t stage = 1; stage <= 10; ++stage) {
    StaticShenYuanBattleVo row;
    row.id = 2, row.progress = stage, row.battleId = 900 + stage, row.reward = {DropVo(1, 0, stage * 10)};
    t.staticShenYuanBattlePool->datapool.push_back(row);
    StaticBattleEnemyVo enemy;
    enemy.tempLateId = 900 + stage, enemy.zhanli = 1000 * stage;
    for (int32_t i = 0; i < std::min(stage, 3); ++i) {
      EnemyBuZhenVo cell;
      cell.enemyHeroId = 301 + i;
      enemy.buZhenVos.push_back(cell);
    }
    t.staticBattleShenYuanPool->datapool.push_back(enemy);
  }
  for (int32_t id = 301; id <= 305; ++id) {
    StaticHeroVo hero;
    hero.id = id, hero.color = id - 300, hero.name = "英雄" + std::to_string(id), hero.icon = "h" + std::to_string(id);
    t.staticHeroPool->datapool.push_back(hero);
  }
}


class AbyssScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kAbyssNow);
    models = DataPool::instance->models.get();
    models->roleVo->roleId = kAbyssMe;
    models->roleVo->level = 50;
    // The dots are process-wide: an earlier test may have left them lit.
    RedPointManager::Instance().blShenYuanCanZhan = false;
    RedPointManager::Instance().blShenYuanEveryday = false;
    tables = std::make_unique<StaticDataPool>();
    MakeAbyssTables(*tables);
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ShenYuanPanel, PANEL_ID::ShenYuanResultPanel, PANEL_ID::ShenYuanEnterPanel,
                       PANEL_ID::ShenYuanBattleWinPanel, PANEL_ID::ShenYuanChallengePanel,
                       PANEL_ID::ShenYuanBattleConfirmPanel, PANEL_ID::ShenYuanRankingPanel, PANEL_ID::ShenYuanRewardInfoPanel,
                       PANEL_ID::ShenYuanPlayerInfoPanel})
      UsePrefab(PathOf(id));
    UsePrefab("UI/ShenYuanPanel/ShenYuanPlayerInfoHeroBar");
    UsePrefab("UI/ShenYuanPanel/ShenYuanRankingBar");
    UsePrefab("UI/ShenYuanPanel/ShenYuanRewardInfoBar");
    // Screens of other work, opened by id only.
    for (int32_t id : {PANEL_ID::ShenYuanRulePanel})
      AddScreen(id, ScreenBuilder<BasePanel>({.name = "Stub" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    AddPublicPanels();
    if (withResultScene) {
      // Hero 302's show-up lets the interface appear after 2 s.
      BattleResultScene::Install(resultScene);
      UsePrefab(SceneIds::GetSceneString(Scenes::BattleResultScene));
      AddPrefab(BattleResultScene::kModelPrefix + std::string("h302"), DescribeHeroModel());
      AddPrefab(BattleResultScene::kConfigPrefix + std::string("h302"), DescribeShowUp({.showUITime = 2}));
    }
    StartAssets();
    CreateManager();
    if (withResultScene) CreateSceneManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    LoginManager::keptServerListPool.reset();
    ScreenTest::TearDown();
    resultScene.End();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  void Own(int32_t templateId, int32_t xing, int32_t shouhuxing) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId, hero->xing = xing, hero->shouhuxing = shouhuxing;
    models->heroModel->heros.push_back(hero);
  }
  ShenYuanData& Data() { return models->shenYuanModel->shenYuanData; }
  ShenYuanGroup& Group() { return models->shenYuanModel->shenYuanGroup; }
  // A member: role id, role level, progress, damage, last battle time.
  void Member(const std::string& roleId, int32_t level, int32_t progress, int64_t damage = 0, int64_t last = 0) {
    auto m = std::make_shared<ShenYuanMemberVo>();
    m->roleId = roleId, m->roleName = "名" + roleId, m->level = level, m->progress = progress, m->damage = damage;
    m->lastBattletime = last;
    Group().members.push_back(m);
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

  // The server list the login flow kept: server type 0, each id with its name, in file order.
  static void KeepServers(const std::vector<std::pair<int32_t, std::string>>& servers) {
    auto pool = std::make_shared<StaticServerListPool>();
    for (const auto& [id, name] : servers) {
      StaticServerListVo row;
      row.platId = 0, row.serverId = id, row.serverName = name;
      pool->datapool.push_back(row);
    }
    LoginManager::keptServerListPool = pool;
  }

  bool captureSends = true;       // false for tests over a scripted server
  bool withResultScene = false;   // the result scene and hero 302's show-up, before SetUp
  InstallScope modelLayer;
  InstallScope resultScene;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
