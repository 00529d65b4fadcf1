/*
 * Runs the passives that act outside a skill's own settlement: values cached on a fighter's first
 * frame, casts repeated by frame count, and reactions to ultimates, spent anger and departures. A
 * helper builds each fighter with its passives already in the record and then adds it to the
 * battle. Buffs are caught by a hook and effect casts by the halo centre, so the tests compare
 * recorded calls. The periodic casts work from what the first-frame pass has cached, which is why
 * that pass is run before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BattleV2.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// A fighter whose first-frame and periodic passive steps the test runs itself.
class PassiveFighter : public ProbeFighter {
 public:
  using BaseActive::TakeTheSkiEftActorAtFirstFrame;
  using BaseActive::UpdateIfShengXingEft;
};

class FighterPassivesTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
    // Records the receiver, id, time and coefficient; the chance is dropped, so these tests say
    // nothing about it.
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, [this](BaseActive*, BaseActive* on, double id, double time, double,
                                                           double xiShu, int32_t, BattleSkillVo*, BattleControl&) {
      buffs.push_back({on, id, time, xiShu});
    });
  }
  void TearDown() override {
    // The hook captures this fixture and would outlive it if the slot stayed filled.
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
    BattleTest::TearDown();
  }
  std::shared_ptr<PassiveFighter> Make(int32_t index, int32_t race, const std::function<void(BattleRoleVo&)>& edit = {},
                                       int32_t camp = 1) {
    auto vo = Record({camp, index, 100, static_cast<float>(camp == 1 ? 1 : 6), static_cast<float>(index % 5)});
    vo->zhongzu = race;
    vo->initHp = vo->hp = 10000;
    // Runs after the default race and hit points, so a test can override them, and before Create,
    // so the fighter is created with its passives in place.
    if (edit) edit(*vo);
    auto f = std::make_shared<PassiveFighter>();
    f->Create(vo, control);
    centre()->AddBaseActiveWhenBefore(f);
    return f;
  }

  struct Buff {
    BaseActive* on;
    double id, time, xiShu;
  };
  std::vector<Buff> buffs;
};

TEST_F(FighterPassivesTest, WithoutPassivesTheCachesTakeTheirDefaults) {
  auto f = Make(1, 0);
  // Values that differ from the defaults, so that the pass has to write the defaults and cannot
  // succeed by leaving the fields alone.
  f->stateVo->liuXueBuffUpperLimitParm = 7;
  f->stateVo->shenQiXianZhiCiShu = f->stateVo->shenQiShangXianCiShu = 1;
  f->stateVo->baoNuPointData = {4, 5, 6};
  f->TakeTheSkiEftActorAtFirstFrame();
  const StateVo& s = *f->stateVo;
  EXPECT_TRUE(f->ifHadTakeEftAtFirst);
  EXPECT_EQ(s.liuXueBuffUpperLimitParm, 20);
  EXPECT_EQ(s.shenQiXianZhiCiShu, 999);
  EXPECT_EQ(s.shenQiShangXianCiShu, 999);
  EXPECT_TRUE(s.ifHaveBeiDong1192) << "set when the fighter lacks the passive";
  EXPECT_EQ(s.baoNuPointData, (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_FALSE(s.ifHaveShengXingZhiLiao);
  EXPECT_EQ(s.beiDong1177, nullptr);
  EXPECT_EQ(s.beiDong1212, nullptr);
  EXPECT_TRUE(s.beiDong1209List.empty());
  EXPECT_TRUE(s.beiDong1174List.empty());
  EXPECT_TRUE(buffs.empty());
  // If the pass ran in full again it would put 20 back; the 7 shows that the second call leaves
  // the caches alone.
  f->stateVo->liuXueBuffUpperLimitParm = 7;
  f->TakeTheSkiEftActorAtFirstFrame();
  EXPECT_EQ(f->stateVo->liuXueBuffUpperLimitParm, 7) << "once per fighter";
}

TEST_F(FighterPassivesTest, FirstFrameCountsTheCampsRaces) {
  struct Case {
    const char* name;
    int32_t race;  // of the fighter and its two allies
    int32_t code;
    std::vector<double> parms;
    std::function<int64_t(const PassiveFighter&)> read;
    int64_t expected;
  };
  // For 1169, 1 + 3 / 2 ends at 2, and a divisor of 0 adds nothing to the 1. For 1201, (3 - 3) x
  // 30 is 0 and is raised to 30, while 1212 has no such floor and keeps (2 - 3) x 30 = -30.
  const Case cases[] = {
      {"1169: 1 + three undead / 2", 2, 1169, {1, 2, 2}, [](auto& f) { return f.stateVo->shenQiXianZhiCiShu; }, 2},
      {"1169 with divisor 0", 2, 1169, {1, 2, 0}, [](auto& f) { return f.stateVo->shenQiXianZhiCiShu; }, 1},
      {"1178: three undead x 2", 2, 1178, {2, 2}, [](auto& f) { return f.stateVo->shenQiShangXianCiShu; }, 6},
      {"1201: (3 - three beasts) x 30, at least 30",
       1,
       1201,
       {0, 0, 3},
       [](auto& f) { return f.stateVo->beiDong1201CD; },
       30},
      {"1201: (5 - three beasts) x 30", 1, 1201, {0, 0, 5}, [](auto& f) { return f.stateVo->beiDong1201CD; }, 60},
      {"1212: (2 - three humans) x 30, no floor",
       0,
       1212,
       {2},
       [](auto& f) { return f.stateVo->beiDong1212->cdFrame; },
       -30},
      {"1193: three demons x 4 on the rage maximum",
       3,
       1193,
       {4, 2},
       [](auto& f) { return f.stateVo->baoNuPointData[1]; },
       12},
  };
  for (const Case& c : cases) {
    // A new battle for each case; fighters left from the one before would be counted as well.
    InitBattle();
    auto f = Make(1, c.race, [&](BattleRoleVo& vo) { AddPassive(vo, c.code, c.parms); });
    Make(2, c.race);
    Make(3, c.race);
    Make(4, c.race, {}, 2);  // the other camp does not count
    // The races are counted at this moment, so the allies must already have joined. The fighter
    // itself is one of the three.
    f->TakeTheSkiEftActorAtFirstFrame();
    EXPECT_EQ(c.read(*f), c.expected) << c.name;
  }
}

TEST_F(FighterPassivesTest, AnHpCostAtTheStartPaysForABuff) {
  // The fourth parameter is the price in percent: 20 percent of 10000 takes 2000 hit points. The
  // 2.5 rounds to the even 2, so the buff's coefficient is 2 x 2000 / 100 = 40.
  auto f = Make(1, 0, [](BattleRoleVo& vo) { AddPassive(vo, 1180, {901, 90, 2.5, 20}); });
  // With three parameters neither half happens: no hit points are taken and no buff is given.
  auto g = Make(2, 0, [](BattleRoleVo& vo) { AddPassive(vo, 1180, {902, 90, 2.5}); });
  f->TakeTheSkiEftActorAtFirstFrame();
  g->TakeTheSkiEftActorAtFirstFrame();
  EXPECT_EQ(f->battleRoleVo->hp, 8000);
  EXPECT_EQ(g->battleRoleVo->hp, 10000) << "only with exactly four parameters";
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(buffs[0].on, f.get());
  EXPECT_EQ(buffs[0].id, 901);
  EXPECT_EQ(buffs[0].xiShu, 2 * 2000 / 100) << "rounded p2 x the hp spent / 100";
}

TEST_F(FighterPassivesTest, StartBuffsOnePerPassive) {
  auto f = Make(1, 0, [](BattleRoleVo& vo) {
    AddPassive(vo, 1122, {801, 60, 100, 0});
    AddPassive(vo, 1122, {802, 60, 100, 0});
    AddPassive(vo, 1077, {3, 30, 10});
    AddPassive(vo, 1077, {9, 90, 90});
  });
  f->TakeTheSkiEftActorAtFirstFrame();
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0].id, 801);
  EXPECT_EQ(buffs[1].id, 802);
  // The list keeps the order of adding, so the two 1122 entries take positions 0 and 1 and the
  // first 1077 is at 2.
  EXPECT_EQ(f->stateVo->bd1077, f->battleRoleVo->beiDongEfts[2]) << "only the first 1077 counts";
}

TEST_F(FighterPassivesTest, ACostCastFiresAtOnceThenEveryCooldownLessItsReduction) {
  HaloCentre& halos = UseHaloCentre();
  auto f = Make(1, 0, [](BattleRoleVo& vo) {
    // A cooldown of 300 less the 60 frames below leaves 240, so the casts fall on frames 1, 241
    // and 481; the next would be 721, past the end of the loop.
    AddPassive(vo, 1196, {300, 7001});
    AddPassive(vo, 1185, {0, 60});  // one human in the camp: 60 frames off
  });
  f->TakeTheSkiEftActorAtFirstFrame();
  ASSERT_EQ(f->stateVo->skiCDBDQuicklys[0], 60);
  std::vector<int64_t> frames;
  for (int64_t frame = 1; frame <= 600; ++frame) {
    // A cast carries no frame number, so the growth of the list across one update tells when it
    // happened.
    const size_t before = halos.effectCasts.size();
    f->UpdateIfShengXingEft(frame);
    if (halos.effectCasts.size() != before) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 241, 481}));
  const HaloCentre::EffectCast& cast = halos.effectCasts.front();
  EXPECT_EQ(cast.id, 7001);
  EXPECT_EQ(cast.from, f.get());
  // Must stop the test on null, as the lines below read through the lock. The cast is centred on
  // the fighter itself, at its current position.
  ASSERT_NE(cast.lock, nullptr);
  EXPECT_TRUE(cast.lock->ifOK && cast.lock->ifAOE);
  EXPECT_EQ(cast.lock->keyActor, f.get());
  EXPECT_EQ(cast.lock->keyTagPos->x, f->stateVo->nowPosV2->x);
  EXPECT_EQ(cast.lock->keyTagFow->x, 0.0f);
  EXPECT_EQ(cast.lock->keyTagFow->y, 1.0f);
}

TEST_F(FighterPassivesTest, TimedCastsOfEachPassiveInListOrder) {
  HaloCentre& halos = UseHaloCentre();
  auto f = Make(1, 0, [](BattleRoleVo& vo) {
    AddPassive(vo, 1209, {10, 7101});  // raised to 30
    AddPassive(vo, 1209, {45, 7102});
  });
  f->TakeTheSkiEftActorAtFirstFrame();
  // Each passive keeps its own timer and both fire on frame 1, where list order decides. Stopping
  // at 61 takes in the third cast of the first passive but not the third of the second, due at 91.
  for (int64_t frame = 1; frame <= 61; ++frame) f->UpdateIfShengXingEft(frame);
  std::vector<int32_t> ids;
  for (const auto& c : halos.effectCasts) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{7101, 7102, 7101, 7102, 7101}));  // frames 1, 1, 31, 46, 61
}

TEST_F(FighterPassivesTest, NormalAttackReplacementsSpendTheirCharges) {
  // Makes a pool only when there is none, and the fixture holds it so that it outlasts this test
  // body.
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  StaticDataPool::instance->staticEffectPool = LoadBattleTable<StaticEffectPool>("Effect.csv");
  auto f = Make(1, 0);
  f->DoPuGongEftTiHuan(2, 999999);
  EXPECT_EQ(f->PGTiHuanNum, 0) << "no row, no charge";
  // Two charges of row 501: the next two attacks take the row and the third gets null. The test
  // needs that row in the loaded table.
  f->DoPuGongEftTiHuan(2, 501);
  const StaticEffectVo* row = StaticDataPool::instance->staticEffectPool->GetStaticDataVo(501);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(f->MakeOnePuGongTiHuan(), row);
  EXPECT_EQ(f->MakeOnePuGongTiHuan(), row);
  EXPECT_EQ(f->MakeOnePuGongTiHuan(), nullptr);
  // The pool is shared through a static pointer, so the table is taken out again for the tests
  // that follow.
  StaticDataPool::instance->staticEffectPool.reset();
}

// An execution that only holds its skill and end frame.
class StandingExecution final : public BaseSkillExecute {
 public:
  int64_t ReturnXiShouDmg(BaseActive*, BaseActive*, int64_t) override { return 0; }
};

TEST_F(FighterPassivesTest, TotemsOncePerCooldownAndTheSurplusEnds) {
  HaloCentre& halos = UseHaloCentre();
  // Switched on before the cast, because the search in logData further down finds only what was
  // traced as text.
  control->trace().SetMode(BattleTraceMode::Text);
  auto f = Make(1, 0, [](BattleRoleVo& vo) { AddPassive(vo, 1213, {300, 7401}); });
  Make(4, 0, {}, 2);
  f->TakeTheSkiEftActorAtFirstFrame();
  std::vector<std::shared_ptr<BaseSkillExecute>> totems;
  for (int32_t id : {50001, 20001, 20001, 50001}) {
    auto totem = std::make_shared<StandingExecution>();
    totem->skillVo = BareSkill(id);
    totem->endFrame = 999;
    totems.push_back(totem);
  }
  // Four totems are running when the first cast comes, one over the limit. The leading 50001 is
  // passed over and the 20001 after it gets the current frame, 10, as its end. The second 20001
  // keeps 999, since one removal is enough.
  halos.running[{1, 23}] = totems;
  centre()->nowFrame = 10;
  f->WhenHeroUseMainSki(1, 0);
  // Still frame 10, so this call falls inside the cooldown begun by the line above.
  f->WhenHeroUseMainSki(2, 3);
  ASSERT_EQ(halos.effectCasts.size(), 1u) << "one totem while the cooldown runs";
  EXPECT_EQ(halos.effectCasts[0].id, 7401);
  EXPECT_EQ(halos.effectCasts[0].lock->keyActor, nullptr);
  EXPECT_EQ(halos.effectCasts[0].lock->keyTagFow->y, 1.0f);
  std::vector<int64_t> ends;
  for (const auto& t : totems) ends.push_back(t->endFrame);
  EXPECT_EQ(ends, (std::vector<int64_t>{999, 10, 999, 999})) << "four totems over three: the first not an ultimate";
  EXPECT_NE(control->logData().find("ChuFaNiuTouTuTen rand1:"), std::string::npos);
  // 10 + 300: the cooldown is over on this very frame and not one later.
  centre()->nowFrame = 310;
  f->WhenHeroUseMainSki(2, 3);
  EXPECT_EQ(halos.effectCasts.size(), 2u);
}

TEST_F(FighterPassivesTest, AngerSpentCastsOncePerHundredPassed) {
  struct Case {
    int32_t spent;
    size_t casts;
    int32_t layers, remainder;
  };
  // Exactly 100 does not count as passed, so it stays whole as the remainder. 250 gives two layers
  // with 50 left over, but a single cast.
  for (const Case& c : {Case{100, 0, 0, 100}, Case{250, 1, 2, 50}}) {
    SCOPED_TRACE(c.spent);
    // Layers and remainder pile up on the fighter, so each case starts with a new battle and a new
    // fighter.
    InitBattle();
    HaloCentre& halos = UseHaloCentre();
    auto f = Make(1, 0, [](BattleRoleVo& vo) { AddPassive(vo, 1210, {7501.9}); });
    f->ChuFaYueZhiNiNan(c.spent);
    ASSERT_EQ(halos.effectCasts.size(), c.casts);
    if (c.casts) {
      EXPECT_EQ(halos.effectCasts[0].id, 7501) << "p0 truncated";
    }
    EXPECT_EQ(f->stateVo->rember1210Ceng, c.layers);
    EXPECT_EQ(f->stateVo->rember1207NuQi, c.remainder);
  }
}

TEST_F(FighterPassivesTest, DeparturesGiveAngerUpToTheUses) {
  auto f = Make(1, 0, [](BattleRoleVo& vo) {
    // Leaves plenty of room above the expected 20, so the result is limited by the two uses and
    // not by the maximum.
    vo.nuqiMax = 1000;
    AddPassive(vo, 1146, {10, 2});
  });
  auto friendly = Make(2, 0);
  auto enemy = Make(3, 0, {}, 2);
  // Its own departure does not spend a use either; otherwise only one of the later ones would
  // still give 10 and the total would be 10.
  f->ChuFaWhenHaveHeroDead(f.get());
  f->ChuFaWhenHaveHeroDead(friendly.get());
  f->ChuFaWhenHaveHeroDead(enemy.get());
  // The third departure that could count comes after both uses are gone.
  f->ChuFaWhenHaveHeroDead(enemy.get());
  EXPECT_EQ(f->battleRoleVo->nuqi, 20) << "its own departure gives nothing; friend or foe count alike, twice";
}

TEST_F(FighterPassivesTest, APuppetTroopTakesItsMastersScaledStats) {
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  auto rows = std::make_shared<StaticZhaoHuanPool>();
  StaticZhaoHuanVo troop;
  troop.zhaoHuanId = 14;
  troop.ifCouldMove = true;
  troop.ifCanGetZhiLiao = true;
  rows->datapool.push_back(troop);
  // The one row the call needs, with id 14, has to be in the shared pool before the troop is
  // raised.
  StaticDataPool::instance->staticZhaoHuanPool = rows;
  // At 50 percent, 1000 and 10 become 500 and 5, and 5001 becomes 2500. The entry of type 20 is
  // not carried over, which is why two remain.
  auto master = Make(1, 2, [](BattleRoleVo& vo) { vo.atbVoList = {{12, 1000, 10}, {10, 5001}, {20, 30}}; });
  auto body = Make(3, 0, {}, 2);
  // Called on a fighter of camp 2, but camp, stats and infoIndex come from the master given as the
  // last argument.
  body->AddWangLingJunTuan(50, 2, 600, 60, 0, 0, master.get());
  ASSERT_EQ(centre()->GetWaitActiveList().size(), 1u);
  // The new fighter is on the waiting list, not yet among the active ones, and this reference
  // relies on the battle centre keeping it alive.
  BaseActive& raised = *centre()->GetWaitActiveList().back();
  const BattleRoleVo& vo = *raised.battleRoleVo;
  ASSERT_EQ(vo.atbVoList.size(), 2u) << "attack and hit points; a row without crit values adds none";
  EXPECT_EQ(vo.atbVoList[0].attValue, 500);
  EXPECT_EQ(vo.atbVoList[0].addValue, 5);
  EXPECT_EQ(vo.hp, 2500) << "5001 x 50 / 100, truncated";
  EXPECT_EQ(vo.index, 101);
  EXPECT_EQ(vo.now_camp, 1) << "the master's camp";
  EXPECT_FALSE(vo.ifBuZhenHero);
  EXPECT_TRUE(vo.ifKLZHW);
  EXPECT_EQ(vo.infoIndex, master->battleRoleVo->infoIndex);
  EXPECT_TRUE(raised.stateVo->ifKuiLei);
  EXPECT_EQ(raised.stateVo->isWhoKuiLeiActor, master.get());
  EXPECT_EQ(raised.stateVo->limitedLifeTime, 600);
  // The link runs both ways: the troop points at its master, and the master lists the troop among
  // its summons.
  EXPECT_EQ(master->stateVo->ownSummoneds, (std::vector<BaseActive*>{&raised}));
  StaticDataPool::instance->staticZhaoHuanPool.reset();
}

}  // namespace
}  // namespace Veyrun
