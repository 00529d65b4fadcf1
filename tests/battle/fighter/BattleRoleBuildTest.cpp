/*
 * Builds fighter records from enemy, hero, summon, main-player and test-bench inputs and checks
 * the stats, skills and passives each one ends up with. The fixture puts fresh skill and enemy
 * tables into the shared StaticDataPool and then sets up a battle, whose control object the
 * builders and the pre-battle adjustment read for mode, buffs and fighters. A test fills its
 * inputs, makes one call on a blank record and reads the result, mostly from the attribute list.
 * Tables, models and the battle outlive a single call, so settings have to be in place before the
 * call, and tests that change shared models put them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Gives the first entry with this code and ignores later ones, so a duplicate shows up only where
// a test also checks the list's size or codes. The -1 stands for "no such entry": a case that
// expects -1 says that the attribute must not have been added.
double Attribute(const BattleRoleVo& vo, int32_t code) {
  for (const AttributeVo& a : vo.atbVoList)
    if (a.attLogic == code) return a.attValue;
  return -1;
}

// Fighter records built from the fixture enemy and skill tables.
class BattleRoleBuildTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    // An instance that already exists is reused. When there is none, the next line relies on the
    // construction here having set it.
    if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
    StaticDataPool::instance->staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
    StaticDataPool::instance->staticEnemyShuXingPool = LoadBattleTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
    InitBattle();
  }
  // Only the two tables loaded in SetUp are released here. A test that loads another one, such as
  // the hero table, has to release it itself. This comes before the base teardown, while the
  // instance they hang on is still in place.
  void TearDown() override {
    StaticDataPool::instance->staticSkillPool.reset();
    StaticDataPool::instance->staticEnemyShuXingPool.reset();
    BattleTest::TearDown();
  }
  // The fixed values come back in the built record: weijie 30 becomes heroLv, and x and y become
  // the start position.
  static EnemyBuZhenVo Slot(int32_t enemy, float factor, int32_t x = 1, int32_t y = 6) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = enemy;
    slot.QiangHuaXiShu = factor;
    slot.x = x;
    slot.y = y;
    slot.weijie = 30;
    slot.jiNengLv = 2;
    slot.shenQiLv = 3;
    return slot;
  }
  // Battle type 2 of dungeon kind 2: the record's own attribute 248 is the mode percentage.
  void DailyDungeon() {
    control->battleModel->battleType = BattleTypeDefine::EVERYDAY_FUBEN;
    control->battleModel->meiRiFuBenType = 2;
  }
};

TEST_F(BattleRoleBuildTest, AnEnemysStatsScaleByItsSlotsFactor) {
  struct Case {
    const char* name;
    float factor;
    int32_t gongJi;
    double attack;
  };
  const Case cases[] = {
      {"1500 x 333 / 1000", 1.5f, 333, 499},
      {"a negative product truncates toward zero", 1.5f, -333, -499},
      {"2.5 thousandths round to the even 2", 0.0025f, 1000, 2},
      {"3.5 thousandths round to the even 4", 0.0035f, 1000, 4},
  };
  // The pool hands out const rows, so the cast is what lets a case change the base attack in the
  // row that InitEnemy will look up by id 2002.
  StaticEnemyShuXingVo& row =
      const_cast<StaticEnemyShuXingVo&>(*StaticDataPool::instance->staticEnemyShuXingPool->GetStaticDataVo(2002));
  const int32_t kept = row.gongJi;
  for (const Case& c : cases) {
    row.gongJi = c.gongJi;
    BattleRoleVo vo;
    StaticBattleEnemyVo battle;
    ASSERT_TRUE(vo.InitEnemy(2, 3, battle, Slot(2002, c.factor), *control)) << c.name;
    EXPECT_EQ(Attribute(vo, A::Core_Attack), c.attack) << c.name;
  }
  // Without this the last case's 1000 would stay in the shared row.
  row.gongJi = kept;
}

// An enemy draws on three sources: the table row found by the slot's enemy id gives the stats, the
// slot gives level and position, and the battle row gives the toughness values. Factor 1 leaves
// the row's 500 hit points unscaled.
TEST_F(BattleRoleBuildTest, AnEnemyRecord) {
  StaticBattleEnemyVo battle;
  battle.nianYaLv = 40;
  battle.nianYaXiShu = 1.25f;
  battle.b_Phy_Rx = 11, battle.b_Phy_Pr = 12, battle.b_Mag_Rx = 13, battle.b_Mag_Pr = 14;
  BattleRoleVo vo;
  ASSERT_TRUE(vo.InitEnemy(2, 3, battle, Slot(2002, 1), *control));
  EXPECT_EQ(vo.templateId, 2002);
  EXPECT_EQ(vo.index, 3);
  EXPECT_EQ(vo.enemy_camp, 1);
  EXPECT_EQ(vo.heroLv, 30);
  EXPECT_EQ(vo.hp, 500);
  EXPECT_EQ(vo.initHp, 500);
  EXPECT_EQ(vo.viewRange, 300) << "the normal attack's reach, above 141";
  EXPECT_EQ(vo.infoHeroId, 2002) << "camp 2 reports its template";
  EXPECT_EQ((std::vector<int32_t>{vo.phy_RenXing, vo.phy_PoRen, vo.magic_RenXing, vo.magic_PoRen}),
            (std::vector<int32_t>{11, 12, 13, 13}));
  std::vector<int32_t> codes;
  // The order of the entries is compared as well as their codes. ABossTakesUpItsNextBar starts
  // from a list with the same eight codes in the same order.
  for (const AttributeVo& a : vo.atbVoList) codes.push_back(a.attLogic);
  EXPECT_EQ(codes, (std::vector<int32_t>{12, 14, 18, 27, 29, 28, 30, 10}));
  EXPECT_EQ(vo.initPosV2->x, 1);
  EXPECT_EQ(vo.initPosV2->y, 6);
  ASSERT_FALSE(vo.battleSkillVos.empty());
  EXPECT_EQ(vo.battleSkillVos[0]->staticSkillVo->id, 10001);
  EXPECT_EQ(vo.battleSkillVos[0]->staticSkillVo->level, 1);

  // The recorder starts after the successful build, and the count covers only the second one. An
  // id without a row makes InitEnemy return false and log one message instead of producing a
  // record.
  Engine::LogRecorder log;
  BattleRoleVo missing;
  EXPECT_FALSE(missing.InitEnemy(2, 4, battle, Slot(9999, 1), *control));
  EXPECT_EQ(log.Count("enemy 9999 has no row"), 1u);
}

// Runs the adjustment on hand-made attribute lists. Entry 248 is a percentage cut to a whole
// number toward zero, so 9.9 raises 1000 attack by 9 % to 1090 and -9.9 lowers it to 910. Hit
// points with a fraction go up: 1001 x 1.10 = 1101.1 becomes 1102. Of two hit-point entries the
// later one counts, whereas the two anger entries add up: 100 + 600 + 500.5 is over the maximum
// and stops at 1000.
TEST_F(BattleRoleBuildTest, ThePreBattleAdjustment) {
  struct Case {
    const char* name;
    std::vector<AttributeVo> attributes;
    int32_t startAnger;
    int64_t hp;
    double attack;
    int32_t anger;
  };
  const Case cases[] = {
      {"hp 1001 at +10 %", {{248, 10}, {10, 1001}}, 0, 1102, -1, 0},
      {"9.9 counts as 9", {{248, 9.9}, {12, 1000}}, 0, 0, 1090, 0},
      {"-9.9 counts as -9", {{248, -9.9}, {12, 1000}}, 0, 0, 910, 0},
      {"two hit-point entries: the second", {{10, 500}, {10, 700}}, 0, 700, -1, 0},
      {"start anger up to the maximum", {{31, 600}, {31, 500.5}}, 100, 0, -1, 1000},
  };
  // The adjustment takes the mode from control, so it has to be set before the first case for
  // entry 248 to act as a percentage.
  DailyDungeon();
  for (const Case& c : cases) {
    BattleRoleVo vo;
    vo.initCamp = vo.now_camp = 1;
    // This is the cap for the start-anger case. A blank record gets it here because no Init method
    // runs in this test.
    vo.nuqiMax = 1000;
    vo.nuqi = c.startAnger;
    vo.atbVoList = c.attributes;
    vo.AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(*control);
    EXPECT_EQ(vo.hp, c.hp) << c.name;
    EXPECT_EQ(vo.initHp, c.hp) << c.name;
    EXPECT_EQ(Attribute(vo, A::Core_Attack), c.attack) << c.name;
    EXPECT_EQ(vo.nuqi, c.anger) << c.name;
  }
}

// Each of the two modes reads its own model's jianBuff as a percentage taken off camp 2: 20 leaves
// 800 of 1000 hit points, 30 leaves 700. Camp 1 in the same mode and camp 2 in another mode keep
// the full 1000, although both models are still set.
TEST_F(BattleRoleBuildTest, TheTowersWeakenCampTwo) {
  // The models hang on a shared instance, and the next lines dereference it without a further
  // check.
  ASSERT_TRUE(DataPool::instance && DataPool::instance->models);
  DataPool::instance->models->wujinModel->jianBuff = 20;
  DataPool::instance->models->wujinModel2->jianBuff = 30;
  struct Case {
    int32_t type, camp;
    int64_t hp;
  };
  for (const Case& c : {Case{BattleTypeDefine::WUJIN, 2, 800}, Case{BattleTypeDefine::WUJIN, 1, 1000},
                        Case{BattleTypeDefine::JINJIESHILIAN, 2, 700}, Case{BattleTypeDefine::FUBEN, 2, 1000}}) {
    control->battleModel->battleType = c.type;
    BattleRoleVo vo;
    vo.initCamp = vo.now_camp = c.camp;
    vo.atbVoList = {{10, 1000}};
    vo.AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(*control);
    EXPECT_EQ(vo.hp, c.hp) << c.type << " camp " << c.camp;
  }
  // The models outlast this test, so a value left here would weaken camp 2 in later ones.
  DataPool::instance->models->wujinModel->jianBuff = 0;
  DataPool::instance->models->wujinModel2->jianBuff = 0;
}

// Battle buff rows reach a fighter in two steps: the battle model collects them per side, then the
// fighter's own adjustment picks up those of its camp. The collecting call must therefore come
// first. Type 1000 turns into a passive that keeps its parameters, type 999 into a plain attribute
// entry with the value 7.
TEST_F(BattleRoleBuildTest, ThePreBattleEffectsOfTheSide) {
  StaticBattleBuffVo passive, attribute, own;
  passive.buffType = 1000;
  passive.buffParams = {3, 4};
  attribute.buffType = 999;
  attribute.buffParams = {7};
  own.buffType = 11;  // camp 1's own: not for camp 2
  own.buffParams = {50};
  own.camp = 1;
  const std::vector<const StaticBattleBuffVo*> rows = {&passive, &attribute, &own};
  control->battleModel->AddMapBuffAndBattleBuffWhenBattleBefore(&rows, nullptr);
  BattleRoleVo vo;
  vo.initCamp = vo.now_camp = 2;
  vo.atbVoList = {{10, 100}};
  vo.AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(*control);
  // Still the 100 from the list, which shows that the row for camp 1 did not touch this camp 2
  // fighter.
  EXPECT_EQ(vo.hp, 100);
  EXPECT_EQ(Attribute(vo, 999), 7);
  ASSERT_EQ(vo.beiDongEfts.size(), 1u);
  EXPECT_EQ(vo.beiDongEfts[0]->beiDongType, 1000);
  // A passive that comes from a battle buff has no skill behind it, so code that follows fromSkiVo
  // has to expect null.
  EXPECT_EQ(vo.beiDongEfts[0]->fromSkiVo, nullptr);
  EXPECT_EQ(vo.beiDongEfts[0]->Parm(1), 4);
}

// A boss with several bars does not die when its hit points drop below zero. ShenHuaBossLoseHp
// adds the spent bar's amount, so damage beyond the bar carries over, and then takes level and
// stats from the next bar's enemy row. Once the bars run out, the last one repeats and its stats
// stay.
TEST_F(BattleRoleBuildTest, ABossTakesUpItsNextBar) {
  BattleRoleVo vo;
  vo.ifBoss = vo.ifShenHuaBoss = true;
  // Bars 0, 1 and 2 get factors 1, 2 and 3, levels 100, 101 and 102, and bar amounts of 100, 200
  // and 300. With 500 hit points a unit, initHp for the later bars is 1000 and 1500.
  for (int32_t bar = 0; bar < 3; ++bar) {
    auto t = std::make_shared<StaticBattleEnemyVo>();
    t->nianYaLv = 10 + bar;
    t->buZhenVos = {Slot(2002, 1.0f + static_cast<float>(bar))};  // 500 hp, 80 attack a unit
    t->buZhenVos[0].weijie = 100 + bar;
    vo.shenHuaBossEnemyVos.push_back(t);
    vo.bossGuanHps.push_back(100 * (bar + 1));
  }
  // The eight stats must already be in the list. A change of bar writes new values into these
  // entries, and the size check in the loop would catch any that were appended instead.
  vo.atbVoList = {{12, 0}, {14, 0}, {18, 0}, {27, 0}, {29, 0}, {28, 0}, {30, 0}, {10, 0}};
  struct Step {
    int64_t hpBefore, hpAfter;
    int32_t barsLost, level;
    int64_t initHp;
  };
  // The steps run on one record and build on each other, so their order matters. In the last one
  // -700 + 300 is -400, then -100, then 200: three bars go in a single call, and the count rises
  // from 3 to 6.
  const Step steps[] = {
      {-50, 50, 1, 101, 1000},    // bar 0's 100 back, bar 1's stats
      {-10, 190, 2, 102, 1500},   // bar 1's 200
      {-1, 299, 3, 102, 1500},    // the last bar's 300 from now on
      {-700, 200, 6, 102, 1500},  // three repeats in one step
  };
  for (const Step& s : steps) {
    vo.hp = s.hpBefore;
    vo.ShenHuaBossLoseHp();
    EXPECT_EQ(vo.hp, s.hpAfter) << s.hpBefore;
    EXPECT_EQ(vo.hadLoseBossGuan, s.barsLost) << s.hpBefore;
    EXPECT_EQ(vo.heroLv, s.level) << s.hpBefore;
    EXPECT_EQ(vo.initHp, s.initHp) << s.hpBefore;
    EXPECT_EQ(Attribute(vo, A::HP), static_cast<double>(s.initHp)) << s.hpBefore;
    EXPECT_EQ(vo.atbVoList.size(), 8u);
  }
  // The repeat ends only when a bar lifts the hit points above zero. With a last bar of 0 it could
  // go on forever, so the call has to stop and leave -5 as it is.
  vo.bossGuanHps.back() = 0;
  vo.hp = -5;
  vo.ShenHuaBossLoseHp();
  EXPECT_EQ(vo.hp, -5) << "a last bar of 0 cannot lift it: the boss dies";
}

// The scaling works on the factor's decimal digits, not its binary value, so 10 x 0.7 is exactly
// 7. Taken to seven digits, 1.2345678 is 1.234568, and a million times that is 1234568. The last
// case goes beyond 32 bits, so both the product and the result need 64.
TEST_F(BattleRoleBuildTest, ExactDecimalScaling) {
  struct Case {
    int64_t value;
    float factor;
    int64_t expected;
  };
  for (const Case& c : {Case{10, 0.7f, 7}, Case{1000000, 1.2345678f, 1234568}, Case{-10, 0.7f, -7}, Case{5, 0, 0},
                        Case{3, 2.5e9f, 7500000000}}) {
    EXPECT_EQ(BattleRoleVo::DecimalScale(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
  }
  // As a double, 0.7f is slightly below 0.7, so ten times it is about 6.9999999, and the cast cuts
  // that to 6. This is the result DecimalScale has to avoid.
  EXPECT_EQ(static_cast<int64_t>(static_cast<double>(0.7f) * 10), 6) << "the binary product falls short";
}

// Covers the small building blocks the Init methods share a result with. Adding an attribute
// merges by code, so 5 and 2.5 for code 12 make one entry of 7.5.
TEST_F(BattleRoleBuildTest, SkillsAttributesAndTheMapFighter) {
  BattleRoleVo vo;
  vo.AddAtbVoByAtbAndLv(12, 5);
  vo.AddAtbVoByAtbAndLv(12, 2.5);
  vo.AddAtbVoByAtbAndLv(14, 1);
  EXPECT_EQ(vo.atbVoList.size(), 2u);
  EXPECT_EQ(Attribute(vo, 12), 7.5);
  EXPECT_EQ(vo.AddOneSkillByIdLv(10001, 99), nullptr) << "no such level";
  // Level -1 names no particular level and still finds a row, whereas the unknown level 99 above
  // gives null.
  auto normal = vo.AddOneSkillByIdLv(10001, -1);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->battleJudgeLv, 1);
  EXPECT_EQ(vo.viewRange, normal->staticSkillVo->skilDis);
  // Every effect entry of the row becomes one passive that points back to the skill it came from.
  EXPECT_EQ(vo.beiDongEfts.size(), normal->staticSkillVo->eftVos.size());
  for (const auto& p : vo.beiDongEfts) EXPECT_EQ(p->fromSkiVo, normal);

  // The record for map effects takes no input, so its name (Chinese for "map effect"), id and hit
  // points are fixed values.
  BattleRoleVo map;
  map.InitMapBattleVo();
  EXPECT_EQ(map.heroName, "地图效果");
  EXPECT_EQ(map.infoHeroId, 80100001);
  EXPECT_EQ(map.hp, 999999);
  EXPECT_EQ(map.initPosV2->y, -1);
}

// Skill ids and levels are paired by position, and the shorter list decides: 20001 gets level 2,
// while 10001 has no level and is dropped. As 10001 would have been the normal attack, the view
// range falls back to its minimum. Level and toughness-breaking value come from the summoner, and
// 1234.9 hit points are cut to 1234.
TEST_F(BattleRoleBuildTest, ASummonTakesOnlyTheSkillPairsOfBothLists) {
  StaticZhaoHuanVo row;
  row.zhaoHuanId = 77;
  row.skillIds = {20001, 10001};
  row.skillLeves = {2};
  BattleRoleVo summoner;
  summoner.heroLv = 55;
  summoner.phy_PoRen = 9;
  BattleRoleVo vo;
  vo.InitZhaoHuanWu(row, 2, 3, 1, 101, summoner, {{10, 1234.9}, {12, 50}}, nullptr);
  ASSERT_EQ(vo.battleSkillVos.size(), 1u);
  EXPECT_EQ(vo.battleSkillVos[0]->staticSkillVo->level, 2);
  EXPECT_EQ(vo.heroName, "召唤物101");
  EXPECT_EQ(vo.hp, 1234);
  EXPECT_EQ(vo.heroLv, 55);
  EXPECT_EQ(vo.phy_PoRen, 9);
  EXPECT_EQ(vo.viewRange, 142) << "no normal attack: raised to 142";
  EXPECT_EQ(vo.infoHeroId, 77);
  EXPECT_EQ(vo.nuqiMax, 100);
}

TEST_F(BattleRoleBuildTest, AHeroRecord) {
  // The fixture does not load the hero table, so this test loads it and drops it again at the end.
  StaticDataPool::instance->staticHeroPool = LoadBattleTable<StaticHeroPool>("Hero.csv");
  auto& row = const_cast<StaticHeroVo&>(*StaticDataPool::instance->staticHeroPool->GetStaticDataVo(80300001));
  row.skillIdPuGong = 0;  // no normal attack: the view range is raised to 42
  HeroVo hero;
  hero.templateId = 80300001;
  hero.level = 60;
  // Codes 11 and 13 are percentages. They are left out of the record and not applied either, so 50
  // under code 11 does not lift the 1000 hit points. The two entries for code 12 merge to 120, and
  // 7.9 under code 39 is cut to a toughness of 7.
  hero.atts = {{10, 1000}, {11, 50}, {12, 100}, {12, 20}, {13, 50}, {39, 7.9}, {40, 3}};
  // The last value says whether the skill is open. The same id appears twice, so the level of the
  // one skill that remains shows which entry was taken.
  hero.skills = {SkillLevelVo{20001, 2, true}, SkillLevelVo{20001, 1, false}};
  BattleRoleVo vo;
  ASSERT_TRUE(vo.InitHero(hero, 2, 1, 1, 5, *control));
  std::vector<int32_t> codes;
  for (const AttributeVo& a : vo.atbVoList) codes.push_back(a.attLogic);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 12, 39, 40})) << "percentages left out, equal codes merged";
  EXPECT_EQ(Attribute(vo, A::Core_Attack), 120);
  EXPECT_EQ(vo.hp, 1000);
  EXPECT_EQ(vo.bossShowHp, 1000);
  EXPECT_EQ(vo.phy_RenXing, 7);
  EXPECT_EQ(vo.phy_PoRen, 3);
  ASSERT_EQ(vo.battleSkillVos.size(), 1u) << "only open skills";
  EXPECT_EQ(vo.battleSkillVos[0]->staticSkillVo->level, 2);
  EXPECT_EQ(vo.viewRange, 42);
  EXPECT_EQ(vo.heroLv, 60);
  EXPECT_EQ(vo.infoHeroId, 80300001);
  EXPECT_EQ(vo.index, 5);
  StaticDataPool::instance->staticHeroPool.reset();
}

TEST_F(BattleRoleBuildTest, AMainPlayerRecord) {
  // InitPlayer averages over the fighters already in the battle, so both must be added and given
  // their values first. 10 and 21 average 15.5, which integer division makes 15. The remainder by
  // 5 puts them at different positions, 0 and 1.
  for (int32_t poRen : {10, 21}) {
    auto f = AddFighter({2, poRen, 100, 6, static_cast<float>(poRen % 5)});
    f->battleRoleVo->phy_PoRen = poRen;
  }
  auto row = std::make_shared<StaticSkillVo>();
  row->id = 60001;
  row->atbVos = {AttributeVo(12, 50)};
  row->eftVos = {PasSkiEftVo(1001, std::vector<double>{1})};
  // The null entry stands for a skill without a row. It has to be passed over, which the check for
  // exactly one skill confirms.
  const std::vector<std::shared_ptr<const StaticSkillVo>> rows = {row, nullptr};
  BattleRoleVo vo;
  vo.InitPlayer(2, -1, &rows, *control);
  EXPECT_EQ(vo.index, -2);
  EXPECT_EQ(vo.infoIndex, -2);
  EXPECT_EQ(vo.heroName, "玩家2");
  EXPECT_EQ(vo.initPosV2->x, 2);
  EXPECT_EQ(vo.initPosV2->y, 8);
  EXPECT_EQ(vo.nuqiMax, 3000);
  EXPECT_TRUE(vo.ifPlayer);
  EXPECT_EQ(vo.phy_PoRen, 15) << "the camp's integer average";
  ASSERT_EQ(vo.battleSkillVos.size(), 1u);
  EXPECT_TRUE(vo.battleSkillVos[0]->ifMainSkill);
  EXPECT_EQ(Attribute(vo, 12), 50);
  ASSERT_EQ(vo.beiDongEfts.size(), 1u);
  EXPECT_EQ(vo.beiDongEfts[0]->fromSkiVo, vo.battleSkillVos[0]);
}

#if VEYRUN_DEV_TOOLS
// The bench's skill rows: a normal attack, a passive at two levels and an artifact skill at three
// (its levels open at artifact levels 0, 5 and 9); each row adds attack of its own.
std::shared_ptr<StaticSkillPool> BenchSkills() {
  // Only id, level, the amount for attribute 12 and the opening level differ between rows. Each
  // row has a different attack value, so the attack on a record tells which rows were added.
  auto row = [](const char* id, int level, int attack, int openLevel) {
    return std::string(id) + "," + std::to_string(level) + ",12|" + std::to_string(attack) +
           ",0|0,s,desc,icon,1,0,300,60,0,5,0,0,7,501,null,0,ani," + std::to_string(openLevel) + ",,1,next\r\n";
  };
  const std::string text = "id,level,atbs,passives\r\n" + row("10001", 1, 7, 1) + row("20001", 1, 10, 1) +
                           row("20001", 2, 20, 1) + row("40001", 1, 100, 0) + row("40001", 2, 200, 5) +
                           row("40001", 3, 300, 9);
  Tables::TableReport report("bench skills");
  auto pool = std::make_shared<StaticSkillPool>();
  pool->AddData(StaticDataPool::LoadData(text, &report));
  // EXPECT is used because an ASSERT needs a function that returns void. A non-empty report means
  // that a cell above does not fit the table's format.
  EXPECT_TRUE(report.empty());
  return pool;
}

// A passive's level follows the star: none below 10, level 1 from 10, level 2 from 15. An artifact
// skill needs hero level 46 and then takes the highest row whose opening level is reached, so
// artifact level 5 gives row 2 and 9 gives row 3, while -1 reaches not even the first row at 0.
TEST_F(BattleRoleBuildTest, TheBenchsSkillsOpenByLevelAndStar) {
  StaticDataPool::instance->staticSkillPool = BenchSkills();
  struct Case {
    const char* name;
    bool artifact;
    int32_t id, heroLv, star, shenQiLv;
    int32_t level;  // 0: nothing added
  };
  const Case cases[] = {
      {"passive below star 10", false, 20001, 1, 9, 0, 0},
      {"passive from star 10", false, 20001, 1, 10, 0, 1},
      {"passive from star 15", false, 20001, 1, 15, 0, 2},
      {"artifact at level 5", true, 40001, 46, 25, 5, 2},
      {"artifact at level 9", true, 40001, 46, 25, 9, 3},
      {"artifact not open below hero level 46", true, 40001, 45, 25, 9, 0},
      {"artifact level below every row", true, 40001, 46, 25, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRoleVo vo;
    if (c.artifact)
      vo.AddSQSkillByIdHeroLvAndStarInCeShi(c.id, c.heroLv, c.star, c.shenQiLv);
    else
      vo.AddSkillByIdHeroLvAndStarInCeShi(c.id, c.heroLv, c.star);
    if (c.level == 0) {
      EXPECT_TRUE(vo.battleSkillVos.empty());
      EXPECT_TRUE(vo.atbVoList.empty());
      continue;
    }
    ASSERT_EQ(vo.battleSkillVos.size(), 1u);
    EXPECT_EQ(vo.battleSkillVos[0]->staticSkillVo->level, c.level);
    // The record starts blank, so its attack must equal the row's amount exactly. Adding the row
    // twice would double it.
    EXPECT_EQ(Attribute(vo, A::Core_Attack), vo.battleSkillVos[0]->staticSkillVo->atbVos[0].attValue)
        << "the row's attributes once";
  }
}

TEST_F(BattleRoleBuildTest, ABenchHero) {
  StaticDataPool& store = *StaticDataPool::instance;
  store.staticSkillPool = BenchSkills();
  store.staticHeroPool = LoadBattleTable<StaticHeroPool>("Hero.csv");
  // The hero row is pointed at the bench skills, one id each for normal attack, passive and
  // artifact, so the build draws on BenchSkills alone.
  auto& row = const_cast<StaticHeroVo&>(*store.staticHeroPool->GetStaticDataVo(80300001));
  row.skillIdPuGong = 10001;
  row.skillIdBeiDong1 = 20001;
  row.skillIdShenQi = 40001;
  // Level, star and toughness are read from this shared model rather than passed in, so they must
  // be set before InitCeShiByCeShiVo runs.
  BattleCeShiModel& bench = *DataPool::instance->models->battleCeShiModel;
  bench.ceShiWeiJie = 30;
  bench.ceShiXing = 10;
  bench.ceShiToughnessDatas = {1, 2, 3, 4, 5, 6, 7, 8};
  BattleRoleVo vo;
  // Place 23 in camp 2 becomes position (3, 4), and the 4 passed after the hero becomes the
  // record's index.
  ASSERT_TRUE(vo.InitCeShiByCeShiVo(CeShiHeroVo(23, 2, store.staticHeroPool->Hold(&row), false), 4, *control));
  EXPECT_EQ(vo.initCamp, 2);
  EXPECT_EQ(vo.enemy_camp, 1);
  EXPECT_EQ((std::array<float, 2>{vo.initPosV2->x, vo.initPosV2->y}), (std::array<float, 2>{3, 4}));
  EXPECT_EQ(vo.heroLv, 30);
  EXPECT_EQ(vo.index, 4);
  EXPECT_EQ(vo.infoHeroId, 80300001);
  std::vector<int32_t> skills;
  // Packs id and level into one number so a single comparison covers both: 100011 is skill 10001
  // at level 1.
  for (const auto& s : vo.battleSkillVos) skills.push_back(s->staticSkillVo->id * 10 + s->staticSkillVo->level);
  EXPECT_EQ(skills, (std::vector<int32_t>{100011, 200011})) << "the artifact skill is not open at star 10";
  EXPECT_EQ(Attribute(vo, A::Core_Attack), 7 + 2 * 10) << "the bench's own skill rows count twice";
  EXPECT_EQ((std::array<int32_t, 4>{vo.phy_RenXing, vo.magic_RenXing, vo.phy_PoRen, vo.magic_PoRen}),
            (std::array<int32_t, 4>{5, 6, 7, 8}))
      << "camp 2's bench toughness";
  EXPECT_EQ(vo.viewRange, 300) << "the normal attack's reach, above 142";
  // A bench slot without a hero row makes the build return false and log the slot's number.
  BattleRoleVo missing;
  Engine::LogRecorder log;
  EXPECT_FALSE(missing.InitCeShiByCeShiVo(CeShiHeroVo(0, 1, nullptr, false), 1, *control));
  EXPECT_EQ(log.Count("slot 0 has no hero row"), 1u);
  // The bench model outlives the test, so its level, star and toughness are put back for later
  // tests.
  row.skillIdPuGong = row.skillIdBeiDong1 = row.skillIdShenQi = 0;
  bench.ceShiWeiJie = 1;
  bench.ceShiXing = 1;
  bench.ceShiToughnessDatas = {};
  store.staticHeroPool.reset();
}
#endif

}  // namespace
}  // namespace Veyrun
