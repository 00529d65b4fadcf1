/*
 * Gives the record tests a fresh pool of five loaded tables and a fully filled fighter record to
 * write and read back. Skill takes rows from the pool by id and level, and FullRecord builds the
 * record's skills and passives on them, so SetUp must have run before either is called. The golden
 * JSON file holds the expected written form of that same record, which ties its values to the ones
 * set here.
 */
#pragma once
// The battle's fighter record over the enemy-stat, hero and skill tables of the battle fixtures.

#include "battle/fighter/ActiveVo.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/services/IReplayFighters.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {

constexpr int32_t kBossEnemy = 2001;   // enemy-stat row, showBossHp 7777777
constexpr int32_t kPlainEnemy = 2002;  // enemy-stat row
constexpr int32_t kHero = 80300001;    // hero row
constexpr int32_t kNoTemplate = 5555;  // in neither table

inline std::string ReadFixture(const std::string& name) { return Testing::ReadBattleFixture(name); }

// An empty table fails the test with the file's name but does not stop it, and the pool is
// returned either way.
template <class Pool>
inline std::shared_ptr<Pool> LoadTable(const std::string& name) {
  auto pool = Testing::LoadBattleTable<Pool>(name);
  EXPECT_GT(pool->RowCount(), 0u) << name;
  return pool;
}

inline Json Golden() { return Json::parse(ReadFixture("replay_fighter.json")); }

// Keeps the order in which the object is walked, so comparing two results compares key order as
// well as names.
inline std::vector<std::string> Keys(const Json& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}

class ActiveVoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<StaticDataPool>();
    store->staticHeroPool = LoadTable<StaticHeroPool>("Hero.csv");
    store->staticEnemyShuXingPool = LoadTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
    store->staticSkillPool = LoadTable<StaticSkillPool>("Skill.csv");
    store->staticMainSkillPool = LoadTable<StaticMainSkillPool>("MainSkill.csv");
    store->staticEffectPool = LoadTable<StaticEffectPool>("Effect.csv");
  }
  void TearDown() override {
    // The seam is shared beyond the fixture, so it is cleared here to keep one test's setting from
    // reaching the next.
    ModelServices::ReplayFightersSeam::Set(nullptr);
    store.reset();
  }

  // The id picks the table: 60001 is looked up among the main skills, 10001 and 20001 among the
  // ordinary ones.
  std::shared_ptr<BattleSkillVo> Skill(int32_t id, int32_t level) const {
    const StaticSkillVo* row = id > 60000 ? store->staticMainSkillPool->GetStaticDataVo(id, level)
                                          : store->staticSkillPool->GetStaticDataVo(id, level);
    EXPECT_NE(row, nullptr) << id;
    return std::make_shared<BattleSkillVo>(id > 60000 ? store->staticMainSkillPool->Hold(row)
                                                      : store->staticSkillPool->Hold(row));
  }

  // Every keyed field set to the values of the golden form.
  BattleRoleVo FullRecord() const {
    BattleRoleVo vo;
    vo.atbVoList = {{12, 1500.5, 2.25}, {10, 90000, 0}};
    // A passive holds the same skill object that goes into battleSkillVos, so a reader has to
    // restore that link and not just equal values. The three skills bring four passives in all.
    for (auto [id, level] : {std::pair{10001, 1}, {20001, 2}, {60001, 2}}) {
      auto skill = Skill(id, level);
      for (const PasSkiEftVo& eft : skill->staticSkillVo->eftVos)
        vo.beiDongEfts.push_back(std::make_shared<BeiDongVo>(skill, eft));
      vo.battleSkillVos.push_back(skill);
    }
    // A passive with no skill behind it. Added after the others, it has index 4 in the list.
    vo.beiDongEfts.push_back(
        std::make_shared<BeiDongVo>(1050, std::make_shared<const std::vector<double>>(std::vector{2.5, -1.0})));
    vo.templateId = kBossEnemy;
    vo.initCamp = 2;
    vo.zhongzu = 3;
    vo.index = 4;
    // 2^53 + 1, the first whole number a double cannot hold. Passing through a double would turn
    // it into 9007199254740992.
    vo.initHp = 9007199254740993;
    vo.hp = 123456789012;
    vo.gender = 1;
    vo.ActorDuty = 5;
    vo.viewRange = 142;
    vo.xianShouSpeed = 95.5;
    vo.nuqiMax = 1000;
    vo.nuqi = 300;
    vo.huiNuPuGong = 100;
    vo.huiNuBeHat = 80;
    vo.huiNuMeiMiao = 7;
    vo.ifBuZhenHero = false;
    vo.infoIndex = 4;
    vo.infoHeroId = 1305;
    vo.ifPlayer = true;
    vo.jingYingType = 2;
    vo.ifCanMove = false;
    vo.heroLv = 45;
    vo.nianYaLv = 60;
    vo.nianYaXiShu = 0.75;
    vo.allInitAtk = 5000;
    vo.ifBoss = true;
    vo.initPosV2 = std::make_shared<BattleV2>(3.0f, 6.0f);
    vo.ifShenHuaBoss = true;
    // These five run from 11 to 15 without a repeat, so two swapped keys would show in the written
    // form.
    vo.phy_RenXing = 11;
    vo.phy_PoRen = 12;
    vo.magic_RenXing = 13;
    vo.magic_PoRen = 14;
    vo.exc_radiu = 15;
    vo.otherAttPercent = 12.5;
    vo.shenHuaBossType = 2;
    vo.star = 9;
    // The writer leaves this field out, so the value does not appear in the golden form.
    vo.zhanli = 31337;
    return vo;
  }

  std::unique_ptr<StaticDataPool> store;
};

}  // namespace Veyrun
