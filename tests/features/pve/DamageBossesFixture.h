/*
 * Builds a screen test in layers: the models and the server clock first, then the table rows, the
 * features, the prefabs, and last the assets and the UI manager. The rows refer to each other by
 * id, so a boss row leads to its formation and on to the attributes and hero it shows. Static
 * builders turn short arguments into server message text that a test can inject or a scripted
 * server can return. In the other direction, captured requests are read back by packet id.
 * TearDown unwinds the layers in reverse.
 */
#pragma once
// The damage-boss screens over a screen test: the real models, the features' install, hand-made
// tables (four deification types with their boss rows and enemy formations, the two boss faces
// with their formations, attribute rows and skills, eight damage tiers), the test dialogs and
// tips, and the sends captured. The server clock stands on Monday 6 January 2025, 10:00 at
// UTC+8 unless a test moves it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {

// Monday 6 January 2025, 10:00 at UTC+8.
inline constexpr int64_t kDamageBossNow = 1736128800000;

// A derived fixture that adds a server calls this SetUp before linking to it, and releases the
// server before calling this TearDown.
class DamageBossesTest : public ScreenTest {
 protected:
  // Deification boss rows: type t has 2 attempts a day, enemy formation 900 + t, reward t × 100
  // gold; the two-faced faces fight formations 801 and 802 shown as heroes 701 and 702.
  static constexpr int32_t kAttemptsPerDay = 2;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kDamageBossNow);
    // Borrowed from DataPool, which owns the models, so it is taken after Init and must not be
    // used once the model layer has ended.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticShenHuaBossPool = std::make_shared<StaticShenHuaBossPool>();
    tables->staticBattleShenHuaPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticBattleZJWXBossPool = std::make_shared<StaticBattleEnemyPool>();
    tables->staticShuangMianBossPool = std::make_shared<StaticShuangMianBossPool>();
    tables->staticShuangMianBossDamagePool = std::make_shared<StaticShuangMianBossDamagePool>();
    tables->staticEnemyShuXingPool = std::make_shared<StaticEnemyShuXingPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    // Stays empty here: the skill ids given to the faces below have no rows unless a test pushes
    // them.
    tables->staticSkillPool = std::make_shared<StaticSkillPool>();
    for (int32_t t = 1; t <= 4; ++t) {
      StaticShenHuaBossVo boss;
      // The battleId must equal the tempLateId of the formation below. For t = 3 both are 903, and
      // the reward is 300.
      boss.id = t, boss.type = t, boss.battleId = 900 + t, boss.challengeTime = kAttemptsPerDay, boss.zhongzu = t;
      boss.icon = "boss" + std::to_string(t);
      boss.reward = {DropVo(1, 0, t * 100)};
      tables->staticShenHuaBossPool->datapool.push_back(boss);
      StaticBattleEnemyVo enemy;
      enemy.tempLateId = 900 + t;
      tables->staticBattleShenHuaPool->datapool.push_back(enemy);
    }
    for (int32_t face = 1; face <= 2; ++face) {
      StaticShuangMianBossVo row;
      // Two separate id chains start here. Face 1 has heroId 701, which finds the hero row with
      // name and icon, while battleId 801 finds the formation whose cell names enemy 601, the id
      // of the attribute row.
      row.id = face, row.battleId = 800 + face, row.heroId = 700 + face;
      row.dailyRewards = {DropVo(1, 0, 500)};
      tables->staticShuangMianBossPool->datapool.push_back(row);
      StaticBattleEnemyVo enemy;
      enemy.tempLateId = 800 + face;
      EnemyBuZhenVo cell;
      cell.enemyHeroId = 600 + face, cell.jiNengLv = 3, cell.shenQiLv = 0;
      enemy.buZhenVos = {cell};
      tables->staticBattleZJWXBossPool->datapool.push_back(enemy);
      StaticEnemyShuXingVo attributes;
      attributes.id = 600 + face, attributes.name = "首领" + std::to_string(face);
      attributes.pugongSkillId = 11, attributes.shenqiSkillId = 55;
      // The list holds both the pugongSkillId 11 and the shenqiSkillId 55 set above, plus a 0 in
      // the middle, so code that walks it meets an id with no skill behind it.
      attributes.skillIds = {11, 22, 0, 44, 55};
      tables->staticEnemyShuXingPool->datapool.push_back(attributes);
      StaticHeroVo hero;
      hero.id = 700 + face, hero.name = face == 1 ? "物理面" : "法术面", hero.icon = "h70" + std::to_string(face);
      tables->staticHeroPool->datapool.push_back(hero);
    }
    for (int32_t i = 1; i <= 8; ++i) {
      StaticShuangMianBossDamageVo tier;
      // Thresholds rise evenly from 50000 to 400000; tier 3 is 150000 damage for a reward of 30.
      // The braces make the product 64-bit, like the damage figures in the messages.
      tier.id = i, tier.damage = int64_t{50000} * i, tier.dailyRewards = {DropVo(1, 0, i * 10)};
      tables->staticShuangMianBossDamagePool->datapool.push_back(tier);
    }
    features = Features::Install();
    // Prefab paths are registered before StartAssets, so a further screen that tests open belongs
    // in this block.
    for (int32_t id : {PANEL_ID::ShenHuaShiLianListPanel, PANEL_ID::ShenHuaShiLianEnterPanel, PANEL_ID::ShenHuaShiLianPanel,
                       PANEL_ID::ShenHuaShiLianResutPanel, PANEL_ID::ShuangMianBossPanel,
                       PANEL_ID::ShuangMianShowRewardPanel, PANEL_ID::ShuangMianYuGaoPanel})
      UsePrefab(PathOf(id));
    UsePrefab(SceneIds::GetSceneString(Scenes::ShenHuaShiLianMenuScene));
    UsePrefab(SceneIds::GetSceneString(Scenes::ShuangMianBossScene));
    UsePrefab("UI/ShuangMianBossPanel/ShuangMianShowRewardBar");
    AddPublicPanels();
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    // The features end while the tables and models they were installed over still exist; the model
    // layer goes last.
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // A 1221 with (type, used, best, open) per record.
  static std::string Records(const std::vector<std::tuple<int32_t, int32_t, int64_t, bool>>& records) {
    // One object per tuple, in the order given. {2, 1, 8000, true} becomes type 2 with one attempt
    // used and a best of 8000, which the model then holds as maxDamage. An empty vector gives an
    // empty list.
    Json list = Json::array();
    for (const auto& [type, used, best, open] : records)
      list.push_back(Json{{"a", type}, {"b", used}, {"c", best}, {"d", open}});
    return Json{{"pd", 1221}, {"a", list}}.dump();
  }
  static std::string EventData(int64_t start, int32_t day) {
    // The end time repeats the start, so a test that depends on the event's length cannot get it
    // from this builder. Times are in milliseconds, like the server clock.
    return Json{{"pd", 1129}, {"startTime", start}, {"endTime", start}, {"day", day}}.dump();
  }
  static std::string MyData(int32_t canAttack, bool todayReward, int32_t todayAttacks, int64_t damage1 = 0,
                            int64_t damage2 = 0, std::vector<int32_t> rewarded = {}) {
    // Fields without a parameter stay zero or empty, including both damage totals, whatever
    // damage1 and damage2 are. MyData(3, false, 0) is the untouched day that the screen shows as
    // 3/3.
    return Json{{"pd", 1130},
                {"canAttackTime", canAttack},
                {"buyTimes", 0},
                {"todayReward", todayReward},
                {"totalDamage", 0},
                {"todayDamage", 0},
                {"todayAttackTimes", todayAttacks},
                {"nowBossDamage", damage1},
                {"nowBossDamage2", damage2},
                {"heroIds", rewarded},
                {"damages", Json::array()},
                {"recovers", Json::array()}}
        .dump();
  }

  // The requests sent with that packet id, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // With exceptions off, text that is not JSON yields a discarded value, which the is_object
      // check below skips. A packet without pktId counts as 0. Matches keep their sending order,
      // and repeated calls return earlier requests again.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }

  // Read once, near the end of SetUp, so a derived class must clear it before then, for instance
  // in its constructor.
  bool captureSends = true;  // false for tests over a scripted server
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
