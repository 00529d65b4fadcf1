/*
 * Builds the whole environment a boss-ladder screen test needs, then takes it down again around
 * each test. SetUp installs the models, fills the table pools row by row, installs the features,
 * registers prefabs and starts the assets, and ends with the send capture and one frame. Tests
 * then write straight into the models or tables, open a panel and read its widgets. Requests come
 * back through Sent, and Notice makes the server text a test answers with. Derived fixtures call
 * this SetUp first, because their own data is copied from the tables it fills.
 */
#pragma once
// The boss-ladder screens over a screen test: the real models, the features' install, hand-made
// tables (20-level endless and ultimate ladders, the ultimate paying 5 × level coins a step, the
// player's hero), the test
// dialogs and tips, and the sends captured. The player is "Kael" with main character 101, rank
// name index 2 ("白银") step 4. The server clock stands on Monday 6 January 2025, 10:00 at UTC+8.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Milliseconds since the Unix epoch: 1736128800 s is 02:00 UTC, so 10:00 at UTC+8. Event windows
// in the tests are offsets from it, 3600000 being one hour.
inline constexpr int64_t kBossLadderNow = 1736128800000;
inline constexpr int32_t kOwnHero = 101;
// Sizes the endless ladder and its battle rows. The ultimate loop has its own bound, so a change
// here does not reach it.
inline constexpr int32_t kLevels = 20;

class BossLaddersTest : public ScreenTest {
 protected:
  // The order matters: the model layer goes in before the pool's Init, and `models` can be taken
  // from the pool after that. Prefabs have to be registered before StartAssets.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kBossLadderNow);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticZJWXBossPool = std::make_shared<StaticZJWXBossPool>();
    StaticHeroVo own;
    own.id = kOwnHero, own.name = "主角", own.icon = "h101";
    tables->staticHeroPool->datapool.push_back(own);
    for (int32_t level = 1; level <= 20; ++level) {
      StaticZJWXBossVo row;
      // Level 4, for example, gets battle 1004 and 20 coins. No battle row with such an id is
      // added below: the ultimate battle pool stays empty, and the ultimate tests put a battle
      // into the model themselves.
      row.level = level, row.battleId = 1000 + level, row.zjwxBiRew = 5 * level, row.jumpLv = 0;
      tables->staticZJWXBossPool->datapool.push_back(row);
    }
    // The endless ladder: level l fights battle 2000 + l, one boss (unit 3000, 1000 hit points,
    // factor 1) of rank row 5, and pays 10 × l gold.
    tables->staticWuXianBossPool = std::make_shared<StaticWuXianBossPool>();
    tables->staticBattleWuXianBossPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticBattleZJWXBossPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticEnemyShuXingPool = std::make_shared<StaticEnemyShuXingPool>();
    tables->staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
    for (int32_t level = 1; level <= kLevels; ++level) {
      StaticWuXianBossVo row;
      row.level = level, row.battleId = 2000 + level, row.drops = {DropVo(1, 0, 10 * level)};
      tables->staticWuXianBossPool->datapool.push_back(row);
      StaticBattleEnemyVo battle;
      battle.tempLateId = 2000 + level;
      EnemyBuZhenVo slot;
      slot.enemyHeroId = 3000, slot.QiangHuaXiShu = 1.0f, slot.weijie = 5, slot.jiNengLv = 2;
      battle.buZhenVos = {slot};
      tables->staticBattleWuXianBossPool->datapool.push_back(battle);
    }
    StaticEnemyShuXingVo boss;
    boss.id = 3000, boss.name = "无限首领", boss.initHp = 1000, boss.pugongSkillId = 11, boss.skillIds = {11, 22, 0};
    tables->staticEnemyShuXingPool->datapool.push_back(boss);
    // Two rank rows are enough: 5 is the bosses' own rank, and 140 is the row a higher rank falls
    // back to. Row 5 reads 1 and 5, row 140 reads 6 and 3, so a badge shows which row was used.
    for (int32_t rankLevel : {5, 140}) {
      StaticHeroWeiJieVo rank;
      rank.level = rankLevel, rank.lLevel = rankLevel == 5 ? 1 : 6, rank.sLevel = rankLevel == 5 ? 5 : 3;
      tables->staticHeroWeiJiePool->datapool.push_back(rank);
    }
    RoleVo& role = *models->roleVo;
    role.roleName = "Kael";
    // Same id as the hero row above, so looking up the player's hero finds "主角".
    role.templateId = kOwnHero;
    auto rank = std::make_shared<StaticZhuJueWeiJieVo>();
    rank->lLevel = 2, rank->sLevel = 4;
    role.weijie = rank;
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ZJWXBossUpdateRecode1Panel, PANEL_ID::ZJWXBossUpdateRecode2Panel,
                       PANEL_ID::ZJWXBossUpdateRecode3Panel, PANEL_ID::WuXianBossUpdateRecodePanel,
                       PANEL_ID::ZhongJiWuXianJumpPanel, PANEL_ID::ZhongJiWuXianTipPanel,
                       PANEL_ID::ZhongJiWuXianYuGaoPanel, PANEL_ID::ZJWXShowRewardPanel, PANEL_ID::WuXianBossPanel,
                       PANEL_ID::ZhongJiWuXianPanel, PANEL_ID::ZJWXFail3DPanel,
                       PANEL_ID::WuXianBossHeroInfoPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {"UI/ZhongJiWuXianPanel/ZJWXShowRewardBar", "UI/WuXianBossPanel/WuXianBossSmallBar",
                             "UI/WuXianBossPanel/WuXianBossBigBar"})
      UsePrefab(path);
    UsePrefab(SceneIds::GetSceneString(Scenes::ZJWXBossScene));
    AddPrefab("UI/PublicPanel/DropItem", DropItem::Describe("DropItem"));
    BeforeAssets();
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    RunFrames(1);
  }
  // Screens go first, then the features, the tables and the models they were built on, in the
  // reverse of SetUp.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // More screens of the test package, before the assets start.
  virtual void BeforeAssets() {}

  ZJWXBossModel& Ultimate() { return *models->zJWXBossModel; }
  WuXianBossModel& Endless() { return *models->wuXianBossModel; }

  // The requests sent with that packet id, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions: malformed text gives a discarded value, which is not an object
      // and is skipped. A packet without "pktId" counts as 0.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  static std::string Notice(int32_t type, int32_t request, const std::string& rewards = "") {
    // A list made of key and value pairs becomes a JSON object. `request` is the packet id being
    // answered, and a screen can tell by it whether the notice is its own.
    return Json{{"pd", 1004}, {"a", type}, {"c", rewards}, {"d", request}}.dump();
  }

  InstallScope modelLayer;
  InstallScope features;
  // Owns the rows that tests edit in place, for example to erase one before a screen opens.
  std::unique_ptr<StaticDataPool> tables;
  // Borrowed from the DataPool, so use it only between SetUp and TearDown.
  ModelSet* models = nullptr;
};

}  // namespace
}  // namespace Veyrun::Testing
