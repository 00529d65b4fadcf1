/*
 * Checks how BattleModel counts statistics per fighter, picks the best hero from them, and sets up
 * a battle's speed, automatic play and battle buffs. Statistics enter through SaveOnHitBattleInfo
 * or the start records and stay in insertion order; WhenBattleEndGetMVPHeroId and CheckBestConfig
 * then choose from the same records. The statistics tests need no booted entry, whereas the
 * settings and buff tests boot one for its play model and build a small set of tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "battle/fighter/BattleRoleVo.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BattlePlayModel.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// Battle types picked for the rule each one switches: 1 counts only camp 1, 5 stores no end hit
// points, 11 starts records for both camps and stores end hit points, and 20 also counts hits by
// camp 2.
constexpr int32_t kNormalBattle = 1;
constexpr int32_t kArena = 5;
constexpr int32_t kWeeklyArena = 11;
constexpr int32_t kTestBench = 20;

// Only battleRoleVo is filled. Both index fields get the same number and both camp fields the same
// camp, so a test need not care which of the two the model reads.
std::shared_ptr<BaseActive> Fighter(int32_t infoIndex, int32_t heroId, int32_t camp, const std::string& name = "") {
  auto actor = std::make_shared<BaseActive>();
  actor->battleRoleVo = std::make_shared<BattleRoleVo>();
  BattleRoleVo& vo = *actor->battleRoleVo;
  vo.infoIndex = infoIndex;
  vo.index = infoIndex;
  vo.infoHeroId = heroId;
  vo.initCamp = camp;
  vo.now_camp = camp;
  vo.heroName = name;
  return actor;
}

// Keeps the order heroInfos gives, so a comparison checks the order of the records as well as
// their presence.
std::vector<int32_t> Keys(const BattleModel& model) {
  std::vector<int32_t> keys;
  for (const auto& info : model.heroInfos()) keys.push_back(info->index);
  return keys;
}

// ---- statistics ----

class BattleStatsTest : public testing::Test {
 protected:
  // A record of camp 1 with that overflow damage and kill count.
  void Scored(int32_t index, int32_t heroId, int64_t damage, int32_t kills) {
    model.SaveOnHitBattleInfo(1, index, heroId, 0, damage);
    // Code 12 adds one kill per call whatever its value, so a kill count is built by repeating the
    // call.
    for (int32_t i = 0; i < kills; ++i) model.SaveOnHitBattleInfo(1, index, heroId, 12, 0);
  }

  BattleModel model;
};

// Ties a statistics code to the counter it must change. The pointer to member lets one loop read a
// different counter for each case.
struct CounterCase {
  int32_t type;
  int64_t BattleRoleInfo::*field;
};

TEST_F(BattleStatsTest, EachCodeAddsToItsOwnCounter) {
  const CounterCase cases[] = {
      {0, &BattleRoleInfo::hero_AllOT_Dmg},   {1, &BattleRoleInfo::heroChengShang},
      {2, &BattleRoleInfo::heroZhiLiao},      {3, &BattleRoleInfo::heroPgDmg},
      {4, &BattleRoleInfo::heroSkiDmg},       {5, &BattleRoleInfo::hero_HitHuDun},
      {6, &BattleRoleInfo::hero_PG_HitHuDun}, {7, &BattleRoleInfo::hero_Ski_HitHuDun},
      {8, &BattleRoleInfo::heroShangHai},     {9, &BattleRoleInfo::hero_PG_OT_Dmg},
      {10, &BattleRoleInfo::hero_Ski_OT_Dmg}, {11, &BattleRoleInfo::hero_OT_ZhiLiao},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.type);
    // A new model for each code keeps the counters of the earlier codes out of the checks below.
    BattleModel fresh;
    fresh.SaveOnHitBattleInfo(1, 3, 1001, c.type, 40);
    // The second hit must add to the first, 40 + 2 = 42; a counter that was overwritten would read
    // 2.
    fresh.SaveOnHitBattleInfo(1, 3, 1001, c.type, 2);
    ASSERT_EQ(fresh.heroInfos().size(), 1u);
    const BattleRoleInfo& info = *fresh.heroInfos()[0];
    EXPECT_EQ(info.*c.field, 42);
    EXPECT_EQ(info.GetNumByType(c.type), 42);
    // Two codes feeding one counter would pass the check above, so the other eleven are required
    // to stay at 0.
    for (const CounterCase& other : cases) {
      if (other.type == c.type) continue;
      EXPECT_EQ(info.*other.field, 0) << "code " << other.type;
    }
    EXPECT_EQ(info.hero_killNum, 0);
  }
}

// The value 500 sent with code 12 is ignored: two calls make two kills. Codes 13 and -1 lie
// outside the known range, and neither counting nor reading them may disturb anything.
TEST_F(BattleStatsTest, KillCodeCountsOneAndOtherCodesChangeNothing) {
  model.SaveOnHitBattleInfo(1, 3, 1001, 12, 500);
  model.SaveOnHitBattleInfo(1, 3, 1001, 12, 0);
  model.SaveOnHitBattleInfo(1, 3, 1001, 13, 500);
  model.SaveOnHitBattleInfo(1, 3, 1001, -1, 500);
  const BattleRoleInfo& info = *model.heroInfos().at(0);
  EXPECT_EQ(info.hero_killNum, 2);
  EXPECT_EQ(info.GetNumByType(12), 2);
  EXPECT_EQ(info.GetNumByType(13), 0);
  EXPECT_EQ(info.GetNumByType(-1), 0);
  for (int32_t type = 0; type < 12; ++type) EXPECT_EQ(info.GetNumByType(type), 0) << "code " << type;
}

// The largest value plus 1 has to become the smallest. Signed overflow is undefined in C++, so the
// counter must not rely on a plain signed addition for this.
TEST_F(BattleStatsTest, CountersWrapLikeTheServersLongs) {
  model.SaveOnHitBattleInfo(1, 3, 1001, 8, std::numeric_limits<int64_t>::max());
  model.SaveOnHitBattleInfo(1, 3, 1001, 8, 1);
  EXPECT_EQ(model.heroInfos().at(0)->heroShangHai, std::numeric_limits<int64_t>::min());
}

TEST_F(BattleStatsTest, OnlyCampOneIsCountedExceptOnTheTestBench) {
  model.battleType = kNormalBattle;
  model.SaveOnHitBattleInfo(2, 4, 2001, 0, 100);
  EXPECT_TRUE(model.heroDic.empty());

  // The same hit by camp 2 that left no record above now creates one, and the record carries camp
  // 2 rather than the counted camp 1.
  model.battleType = kTestBench;
  model.SaveOnHitBattleInfo(2, 4, 2001, 0, 100);
  ASSERT_EQ(model.heroInfos().size(), 1u);
  EXPECT_EQ(model.heroInfos()[0]->initCamp, 2);
  EXPECT_EQ(model.heroInfos()[0]->hero_AllOT_Dmg, 100);
}

// No start record exists for key 101, as for a fighter that joins during the battle. The hit
// creates it from its own arguments, and since no name is passed in, the hero id stands in for it.
TEST_F(BattleStatsTest, ASummonsFirstStatisticCreatesItsRecord) {
  model.battleType = kNormalBattle;
  model.SaveOnHitBattleInfo(1, 101, 3005, 1, 70);
  ASSERT_EQ(model.heroInfos().size(), 1u);
  const BattleRoleInfo& info = *model.heroInfos()[0];
  EXPECT_EQ(info.index, 101);
  EXPECT_EQ(info.heroId, 3005);
  EXPECT_EQ(info.initCamp, 1);
  EXPECT_EQ(info.heroName, "id:3005");
  EXPECT_EQ(info.heroChengShang, 70);
}

TEST(BattleRoleInfoTest, KillWeights) {
  // The weight does not rise steadily: it peaks at 35 for seven kills and drops to 20 from eight
  // on. A count outside the table, -1 included, also gets 20.
  const std::pair<int32_t, float> cases[] = {{0, 1.0f}, {3, 2.5f}, {7, 35.0f}, {8, 20.0f}, {40, 20.0f}, {-1, 20.0f}};
  for (const auto& [kills, weight] : cases) {
    BattleRoleInfo info;
    info.hero_killNum = kills;
    EXPECT_EQ(info.GetKillPercent(), weight) << kills << " kills";
  }
}

TEST_F(BattleStatsTest, ScoreIsKillWeightTimesOverflowDamage) {
  // 2 kills and 1000 score exactly 1600: they beat 1500 without kills, tie with 1600 (the first
  // keeps it) and lose to 1601.
  Scored(1, 11, 1500, 0);
  Scored(2, 12, 1000, 2);
  Scored(3, 13, 1600, 0);
  model.WhenBattleEndGetMVPHeroId(1);
  EXPECT_EQ(model.battleMvpHeroId, 12);
  EXPECT_EQ(model.theWinCamp, 1);

  // The winner is worked out anew from the records on each call, so 1601 × 1.0 now passes both
  // scores of 1600. The camp is simply stored as given.
  Scored(4, 14, 1601, 0);
  model.WhenBattleEndGetMVPHeroId(2);
  EXPECT_EQ(model.battleMvpHeroId, 14);
  EXPECT_EQ(model.theWinCamp, 2);
}

// A later record must score strictly more to take over: 500 replaces 0, but the second 500 does
// not replace the first.
TEST_F(BattleStatsTest, TheFirstOfEqualBestScoresWins) {
  Scored(1, 11, 0, 0);
  Scored(2, 12, 500, 0);
  Scored(3, 13, 500, 0);
  model.WhenBattleEndGetMVPHeroId(1);
  EXPECT_EQ(model.battleMvpHeroId, 12);
}

TEST_F(BattleStatsTest, MainPlayersNeverWin) {
  // A marker value that shows whether the call writes the field at all.
  model.battleMvpHeroId = 77;
  Scored(-1, -1, 900000, 5);
  // The only record has hero id -1 and is passed over despite its huge score. With nobody left to
  // choose, the old hero id stays, yet the winning camp is still stored.
  model.WhenBattleEndGetMVPHeroId(2);
  EXPECT_EQ(model.battleMvpHeroId, 77);
  EXPECT_EQ(model.theWinCamp, 2);

  Scored(4, 14, 10, 0);
  model.WhenBattleEndGetMVPHeroId(1);
  EXPECT_EQ(model.battleMvpHeroId, 14);
}

// Equal damage leaves the weights to decide: 100 × 20 = 2000 for eight kills against 100 × 35 =
// 3500 for seven.
TEST_F(BattleStatsTest, EightKillsWeighLessThanSeven) {
  Scored(1, 11, 100, 8);
  Scored(2, 12, 100, 7);
  model.WhenBattleEndGetMVPHeroId(1);
  EXPECT_EQ(model.battleMvpHeroId, 12);
}

// The largest 64-bit value times 35 fits no 64-bit integer. The score has to stop at the limit: if
// it wrapped to a negative number, the 500 of hero 11 would win.
TEST_F(BattleStatsTest, AScoreBeyondTheLongRangeSaturates) {
  Scored(1, 11, 500, 0);
  Scored(2, 12, std::numeric_limits<int64_t>::max(), 7);
  model.WhenBattleEndGetMVPHeroId(1);
  EXPECT_EQ(model.battleMvpHeroId, 12);
}

// ---- records at the start and the end ----

TEST_F(BattleStatsTest, StartRecordsKeepTheirInsertionOrder) {
  model.battleType = kNormalBattle;
  // The keys are neither ascending nor descending, so a container that sorted them would fail the
  // order check. Key 2 belongs to camp 2 and is left out in a normal battle.
  std::vector<std::shared_ptr<BaseActive>> all{Fighter(5, 105, 1, "e"), Fighter(2, 102, 2), Fighter(9, 109, 1),
                                               Fighter(3, 103, 1)};
  // Main players are passed apart from the list, use negative keys and follow the fighters. The
  // enemy's is kept even where camp 2's fighters are not.
  auto own = Fighter(-1, -1, 1, "me");
  auto enemy = Fighter(-2, -1, 2);
  model.SaveAllActorInfoAtBattleStart(all, own.get(), enemy.get());
  EXPECT_EQ(Keys(model), (std::vector<int32_t>{5, 9, 3, -1, -2}));
  const auto infos = model.heroInfos();
  EXPECT_EQ(infos[0]->heroName, "e");
  EXPECT_EQ(infos[0]->heroId, 105);
  EXPECT_EQ(infos[3]->initCamp, 1);
  EXPECT_EQ(infos[4]->initCamp, 2);

  // A new start replaces the records; the weekly arena counts every camp with its own camp.
  model.battleType = kWeeklyArena;
  model.SaveAllActorInfoAtBattleStart(all, nullptr, nullptr);
  EXPECT_EQ(Keys(model), (std::vector<int32_t>{5, 2, 9, 3}));
  EXPECT_EQ(model.heroInfos()[1]->initCamp, 2);
}

TEST_F(BattleStatsTest, ARepeatedStatisticsKeyKeepsTheFirstRecord) {
  // The recorder has to exist before the records are saved, or the message about the repeated key
  // would be missed.
  Engine::LogRecorder log;
  model.battleType = kNormalBattle;
  std::vector<std::shared_ptr<BaseActive>> all{Fighter(4, 104, 1, "first"), Fighter(4, 204, 1, "second")};
  model.SaveAllActorInfoAtBattleStart(all, nullptr, nullptr);
  ASSERT_EQ(model.heroInfos().size(), 1u);
  EXPECT_EQ(model.heroInfos()[0]->heroName, "first");
  EXPECT_TRUE(log.Contains("key 4 repeats"));
}

TEST_F(BattleStatsTest, EndHitPointsOnlyInTheWeeklyArenas) {
  std::vector<std::shared_ptr<BaseActive>> all{Fighter(6, 106, 1)};
  BattleRoleVo& vo = *all[0]->battleRoleVo;
  // Unequal values, so that swapped current and initial hit points would show.
  vo.hp = 300;
  vo.initHp = 900;

  model.battleType = kArena;
  model.SaveAllActorInfoAtBattleStart(all, nullptr, nullptr);
  model.SaveEndHpInitHpWhenXuZhanBatEnd(vo);
  EXPECT_EQ(model.heroInfos()[0]->hero_endHp, 0);
  EXPECT_EQ(model.heroInfos()[0]->hero_initHp, 0);

  model.battleType = kWeeklyArena;
  // The weekly arena alone is not enough: the fighter's ifBuZhenHero must be set too. The start
  // record from the arena step is still in place, so the later call has something to write to.
  vo.ifBuZhenHero = false;
  model.SaveEndHpInitHpWhenXuZhanBatEnd(vo);
  EXPECT_EQ(model.heroInfos()[0]->hero_endHp, 0);
  vo.ifBuZhenHero = true;
  model.SaveEndHpInitHpWhenXuZhanBatEnd(vo);
  EXPECT_EQ(model.heroInfos()[0]->hero_endHp, 300);
  EXPECT_EQ(model.heroInfos()[0]->hero_initHp, 900);
}

// ---- settings and battle buffs ----

class BattleModelTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // The model layer is installed before Boot, which builds the data pool that the play pointer
    // is taken from. That pointer does not own its target and is valid only until the entry is
    // torn down.
    modelLayer = Models::Install();
    Boot();
    play = main->dataPool->models->battlePlayModel.get();
    // The stored settings count as read: the test chooses them.
    play->ifHaveRem = true;
    // No call below hands these tables to a BattleModel; it finds them by itself. They must
    // therefore exist before a test adds buffs by id or asks for a hero row.
    tables = std::make_unique<StaticDataPool>();
    auto buffs = std::make_shared<StaticBattleBuffPool>();
    // Rows for camp 1 are expected on the own side, rows for camps 2 and 3 both on the enemy side.
    // Row 9 has no parameters.
    buffs->datapool.push_back(Buff(7, 2, "fx/enemy7", {0.5, 3}));
    buffs->datapool.push_back(Buff(8, 1, "fx/own8", {12}));
    buffs->datapool.push_back(Buff(9, 1, "fx/map9", {}));
    buffs->datapool.push_back(Buff(10, 3, "fx/enemy10", {1}));
    tables->staticBattleBuffPool = buffs;
  }
  // Undoes SetUp from the inside out: the tables go first, and the model layer, installed before
  // Boot, ends only after the entry is gone.
  void TearDown() override {
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }

  static StaticBattleBuffVo Buff(int32_t id, int32_t camp, std::string fx, std::vector<double> parms) {
    StaticBattleBuffVo row;
    row.id = id;
    // The type comes back as the entry's skiLogType, so 1007 in a result names row 7.
    row.buffType = 1000 + id;
    row.camp = camp;
    row.fxUrl = std::move(fx);
    row.buffParams = std::move(parms);
    return row;
  }
  // Points into the pool itself, so tests can compare addresses. The pointer does not keep the
  // pool alive.
  const StaticBattleBuffVo* Row(int32_t id) const { return tables->staticBattleBuffPool->GetStaticDataVo(id); }
  static std::vector<int32_t> Codes(const std::vector<PasSkiEftVo>& list) {
    std::vector<int32_t> codes;
    for (const PasSkiEftVo& eft : list) codes.push_back(eft.skiLogType);
    return codes;
  }

  BattlePlayModel* play = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
};

// The number comes from the play model shared by both battles, not from the BattleModel, which is
// why a second object continues the count.
TEST_F(BattleModelTest, ConsecutiveBattlesGetConsecutiveNumbers) {
  BattleModel first;
  BattleModel second;
  first.Init(kNormalBattle, false, false, 0);
  second.Init(kNormalBattle, false, false, 0);
  EXPECT_EQ(second.batOnlyIndex, first.batOnlyIndex + 1);
  EXPECT_EQ(play->nowUseIndex, second.batOnlyIndex);
}

TEST_F(BattleModelTest, SpeedAndAutomaticPlayByRules) {
  play->battleSpeedPVE = 1.5f;
  play->battleSpeedPVP = 2.0f;
  struct Case {
    bool pvp, forced, savedAuto;
    bool automatic;
    float speed;
  };
  // Speed depends on pvp alone, 2.0 with it and 1.5 without. Automatic play is on when any of the
  // three flags is set; only the row with all three off leaves it to the player.
  const Case cases[] = {
      {true, false, false, true, 2.0f},   {true, true, false, true, 2.0f},  {false, true, false, true, 1.5f},
      {false, false, false, false, 1.5f}, {false, false, true, true, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pvp " << c.pvp << " forced " << c.forced << " saved " << c.savedAuto);
    // Init reads the saved choice, so it must be set before the model is initialised.
    play->ifPVEZiDong = c.savedAuto;
    BattleModel model;
    model.Init(kArena, c.pvp, c.forced, 4);
    EXPECT_EQ(model.ziDongZhanDou, c.automatic);
    EXPECT_EQ(model.jiaSuBeiShu, c.speed);
    EXPECT_EQ(model.ifPVP, c.pvp);
    EXPECT_EQ(model.ifVideo, c.forced);
    EXPECT_EQ(model.battleType, kArena);
    EXPECT_EQ(model.whenWMZBattleId, 4);
  }
}

TEST_F(BattleModelTest, BattleBuffsGoToTheirCampAtMatchingPositions) {
  Engine::LogRecorder log;
  BattleModel model;
  model.Init(kNormalBattle, false, false, 0);
  // The null entry must be skipped without shifting the others.
  const std::vector<const StaticBattleBuffVo*> exploration{Row(9), nullptr, Row(7)};
  // Id 99 has no row: it is logged and adds neither an entry nor an effect, so entries and effect
  // paths stay at matching positions.
  const std::vector<int32_t> ids{10, 99, 8};
  model.AddMapBuffAndBattleBuffWhenBattleBefore(&exploration, &ids);

  // Within a camp the exploration rows come before the rows given by id: 9 then 8 for the own
  // side, 7 then 10 for the enemy.
  EXPECT_EQ(Codes(model.ownExcEftVos()), (std::vector<int32_t>{1009, 1008}));
  EXPECT_EQ(model.firstOnwFxUrls, (std::vector<std::string>{"fx/map9", "fx/own8"}));
  EXPECT_EQ(Codes(model.enemyExcEftVos()), (std::vector<int32_t>{1007, 1010}));
  EXPECT_EQ(model.firstEnemyFxUrls, (std::vector<std::string>{"fx/enemy7", "fx/enemy10"}));
  EXPECT_TRUE(log.Contains("battle buff 99"));

  // The entries hold the rows' own parameter lists.
  EXPECT_EQ(model.enemyExcEftVos()[0].skiParms.get(), &Row(7)->buffParams);
  EXPECT_EQ(model.ownExcEftVos()[1].skiParms.get(), &Row(8)->buffParams);

  // A new Init has to clear all four lists, or buffs would pile up from battle to battle.
  model.Init(kNormalBattle, false, false, 0);
  EXPECT_TRUE(model.ownExcEftVos().empty());
  EXPECT_TRUE(model.enemyExcEftVos().empty());
  EXPECT_TRUE(model.firstOnwFxUrls.empty());
  EXPECT_TRUE(model.firstEnemyFxUrls.empty());
}

TEST_F(BattleModelTest, AnEntryKeepsItsRowsPoolAlive) {
  BattleModel model;
  const std::vector<int32_t> ids{7};
  // A null list stands for no exploration buffs.
  model.AddMapBuffAndBattleBuffWhenBattleBefore(nullptr, &ids);
  // A weak pointer watches the pool without owning it. After the reset below, only the entry's
  // parameter pointer can be keeping the pool, and with it the row, alive.
  std::weak_ptr<StaticBattleBuffPool> pool = tables->staticBattleBuffPool;
  tables->staticBattleBuffPool.reset();
  EXPECT_FALSE(pool.expired());
  EXPECT_EQ(*model.enemyExcEftVos()[0].skiParms, (std::vector<double>{0.5, 3}));
}

TEST_F(BattleModelTest, BestConfigReadsTheBestNonMainHerosRow) {
  auto heroes = std::make_shared<StaticHeroPool>();
  StaticHeroVo shows;
  shows.id = 12;
  shows.showUpConfig = true;
  heroes->datapool.push_back(shows);
  StaticHeroVo plain;
  plain.id = 11;
  heroes->datapool.push_back(plain);
  tables->staticHeroPool = heroes;

  BattleModel model;
  // With no records there is no best hero, and the answer is false rather than an error.
  EXPECT_FALSE(model.CheckBestConfig());
  // The main player's 99999 must not count; otherwise hero 12 could not be the best with 200.
  model.SaveOnHitBattleInfo(1, -1, -1, 0, 99999);
  model.SaveOnHitBattleInfo(1, 1, 11, 0, 100);
  model.SaveOnHitBattleInfo(1, 2, 12, 0, 200);
  EXPECT_TRUE(model.CheckBestConfig());
  // Hero 11 now has 100 + 200 = 300 against 200, so the answer moves to its row, where
  // showUpConfig is not set.
  model.SaveOnHitBattleInfo(1, 1, 11, 0, 200);
  EXPECT_FALSE(model.CheckBestConfig());
}

}  // namespace
}  // namespace Veyrun
