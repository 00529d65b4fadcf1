/*
 * Drives `ChangeActorHp` and the anger calls on fighters of a small battle and checks the hit
 * points, shields, states and passives that result. The fixture starts a battle with a grid; a
 * test then adds fighters, acts on one or two of them and reads their `battleRoleVo` and
 * `stateVo`. The first argument of `ChangeActorHp` picks the kind: 0 and 2 take the second
 * argument as damage, 4 heals by the third, 5 kills without an amount. To watch a callee, a test
 * fills its hotfix slot with a lambda and empties the slot before it ends.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

class HitPointsTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
    Grid();
  }
  // Takes the column first, while the role data wants the row before the column. The defaults are
  // written before `edit` runs, so an edit can override one of them alone: `vo.hp = 2000` leaves
  // `initHp` at 10000.
  std::shared_ptr<ProbeFighter> Fighter(int32_t camp, int32_t index, float column, float row,
                                        const std::function<void(BattleRoleVo&)>& edit = nullptr) {
    auto f = AddArmed({camp, index, 100, row, column}, [&](BattleRoleVo& vo) {
      vo.initHp = vo.hp = 10000;
      vo.nuqiMax = 1000;
      if (edit) edit(vo);
    });
    // The fighter's own state machine runs on each frame.
    f->onFrame = [](ProbeFighter& self, int64_t frame) { self.BaseActive::UpdateFrameLogic(frame); };
    return f;
  }
  // Steps up to `n` frames and stops early once the centre no longer works. The tests that count
  // frames therefore keep a living fighter in both camps.
  void Frames(int n) {
    for (int k = 0; k < n && centre()->IFWorking(); ++k) centre()->UpdateOnFrame();
  }
};

TEST_F(HitPointsTest, HealsFillThePurpleShieldAndLoseTheRest) {
  auto f = Fighter(1, 1, 0, 0);
  f->battleRoleVo->hp = 9800;
  f->activeBuff->maxPurpleShield = 300;
  // Of the 500 healed, 200 bring the hit points from 9800 to 10000 and the remaining 300 go to the
  // purple shield, exactly its maximum here.
  f->ChangeActorHp(4, 0, 500, 0, false);
  EXPECT_EQ(f->battleRoleVo->hp, 10000);
  EXPECT_EQ(f->activeBuff->nowPurpleShield, 300);
  auto g = Fighter(1, 2, 1, 0);
  g->battleRoleVo->hp = 9800;
  // This fighter is given no purple shield maximum, so the 300 beyond full hit points vanish.
  g->ChangeActorHp(4, 0, 500, 0, false);
  EXPECT_EQ(g->battleRoleVo->hp, 10000);
  EXPECT_EQ(g->activeBuff->nowPurpleShield, 0);
  // Unknown kinds do nothing.
  g->ChangeActorHp(9, 100, 100, 0, false);
  EXPECT_EQ(g->battleRoleVo->hp, 10000);
}

TEST_F(HitPointsTest, AHitPastZeroCountsOnlyTheHitPointsLost) {
  auto f = Fighter(2, 1, 0, 5, [](BattleRoleVo& vo) { vo.hp = 2000; });
  Fighter(2, 2, 1, 5);  // keeps camp 2 alive
  int64_t seen = -1;
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp,
                     [&](BaseActive*, int64_t losePfb) { seen = losePfb; });
  f->ChangeActorHp(0, 3000, 0, 0, false);
  EXPECT_EQ(f->battleRoleVo->allloseHp, 2000);
  // The two counters differ on an overkill: `beiDong1205LoseHp` takes the whole hit of 3000,
  // `allloseHp` the 2000 that were there to lose.
  EXPECT_EQ(f->stateVo->beiDong1205LoseHp, 3000);
  EXPECT_EQ(f->battleRoleVo->hp, 0);
  EXPECT_EQ(f->stateVo->state, StateDefine::DYING);
  // A hit that leaves hit points reports its share of the maximum, after shields.
  auto g = Fighter(2, 3, 2, 5);
  Buffs(*g).shield = 500;
  // The shield absorbs 500 of the 2500, so 2000 of 10000 are lost and the hook receives 20, a
  // percentage and not an amount.
  g->ChangeActorHp(2, 2500, 0, 0, false);
  EXPECT_EQ(seen, 20);
  // The lambda refers to the local `seen`, so the slot must be emptied before the test returns.
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp, nullptr);
}

// The first killing hit leaves 1 hit point and state NONE, yet the on-death effects run as for a
// real death. The second one finds the passive used up, so the fighter dies and the effects run
// again, two in all.
TEST_F(HitPointsTest, Passive1021SavesOnceAndTheOnDeathEffectsStillRun) {
  auto f = Fighter(2, 1, 0, 5, [](BattleRoleVo& vo) { AddPassive(vo, P::BianWeiYiXueWhenFirstDead, {}); });
  Fighter(2, 2, 1, 5);
  int deathEffects = 0;
  VEYRUN_HOTFIX_FILL(&BaseActive::MakeTakeSkillEftWhenDead, [&](BaseActive*) { ++deathEffects; });
  f->ChangeActorHp(0, 20000, 0, 0, false);
  EXPECT_EQ(f->battleRoleVo->hp, 1);
  EXPECT_EQ(f->stateVo->state, StateDefine::NONE);
  EXPECT_EQ(deathEffects, 1);
  f->ChangeActorHp(0, 20000, 0, 0, false);
  EXPECT_EQ(f->battleRoleVo->hp, 0);
  EXPECT_EQ(f->stateVo->state, StateDefine::DYING);
  EXPECT_EQ(deathEffects, 2);
  VEYRUN_HOTFIX_FILL(&BaseActive::MakeTakeSkillEftWhenDead, nullptr);
}

// Anger is moved in two units: `AddExcessEnergyPoint` takes points, `AddExcessEnergy` a percentage
// of `nuqiMax`, so 25 gives 250 of 1000. The points are clamped at both ends: 100 - 300 stops at
// 0, 250 + 5000 at 1000.
TEST_F(HitPointsTest, AngerOperations) {
  auto f = Fighter(1, 1, 0, 0, [](BattleRoleVo& vo) { vo.nuqi = 500; });
  // While this count is above 0, `FanHuanNuQi` spends one from it and leaves the anger at 500. At
  // 0 the same call brings the anger to its maximum.
  f->stateVo->mianFeiKaiDaTime = 2;
  f->FanHuanNuQi();
  EXPECT_EQ(f->stateVo->mianFeiKaiDaTime, 1);
  EXPECT_EQ(f->battleRoleVo->nuqi, 500);
  f->stateVo->mianFeiKaiDaTime = 0;
  f->FanHuanNuQi();
  EXPECT_EQ(f->battleRoleVo->nuqi, 1000);
  // Under buff 109 gains are refused, but a drain below 0 ends that buff.
  f->battleRoleVo->nuqi = 100;
  auto locked = Buffs(*f).Add(B::YueZhiNiNanInSkill, 0);
  f->AddExcessEnergyPoint(50);
  f->AddExcessEnergy(10);
  EXPECT_EQ(f->battleRoleVo->nuqi, 100);
  f->AddExcessEnergyPoint(-300);
  EXPECT_EQ(f->battleRoleVo->nuqi, 0);
  EXPECT_FALSE(locked->ifWorking);
  f->AddExcessEnergy(25);
  EXPECT_EQ(f->battleRoleVo->nuqi, 250);
  f->AddExcessEnergyPoint(5000);
  EXPECT_EQ(f->battleRoleVo->nuqi, 1000);
  // Rage points: a gain is limited by the maximum, a loss by the minimum.
  f->stateVo->baoNuPointData = {5, 8, 2};
  f->BaoNuAngerPointChange(10);
  EXPECT_EQ(f->stateVo->baoNuPointData[0], 8);
  f->BaoNuAngerPointChange(-10);
  EXPECT_EQ(f->stateVo->baoNuPointData[0], 2);
  // A main player gains no anger from a hit.
  auto main = Fighter(1, 2, 1, 0, [](BattleRoleVo& vo) {
    vo.ifPlayer = true;
    vo.huiNuBeHat = 50;
  });
  // With `false` the income for being hit applies, `huiNuBeHat`; its 50 would show up here if the
  // player flag did not stop it.
  main->AddNuQi(false, f.get());
  EXPECT_EQ(main->battleRoleVo->nuqi, 0);
}

// The other two fighters keep both camps in play, so the battle goes on stepping while this one
// dies.
TEST_F(HitPointsTest, Passive1194DiesQuickly) {
  auto f = Fighter(2, 1, 0, 5, [](BattleRoleVo& vo) { AddPassive(vo, P::TheHeroCanNotAddAnyHp, {0}); });
  Fighter(2, 2, 1, 5);
  Fighter(1, 3, 0, 1);
  control->StartZhanDou(1);
  Frames(1);
  const int64_t death = centre()->nowFrame;
  f->ChangeActorHp(5, 0, 0, 2, false);
  EXPECT_EQ(f->stateVo->state, StateDefine::DYING);
  // Counted from the frame of the kill, the fighter is still dying after five frames and turns to
  // wreckage on the sixth.
  Frames(5);
  EXPECT_EQ(f->stateVo->state, StateDefine::DYING);
  Frames(1);
  EXPECT_EQ(centre()->nowFrame, death + 6);
  EXPECT_EQ(f->stateVo->state, StateDefine::WRECKAGE);
}

TEST_F(HitPointsTest, Passive1060RevivesWithHalfHitPointsAndKeepsTheAnger) {
  auto f = Fighter(1, 1, 2, 2, [](BattleRoleVo& vo) {
    vo.nuqi = 700;
    AddPassive(vo, P::DaiJiShengGuangFuHuo, {60, 50, 20});
  });
  Fighter(1, 2, 0, 1);
  Fighter(2, 3, 0, 6);
  control->StartZhanDou(1);
  Frames(1);
  const int64_t death = centre()->nowFrame;
  // The kill turns into a revival within this one call: hit points are 50 % of 10000, and anger is
  // the 700 it had plus 20 % of 1000, before any revival frame has run.
  f->ChangeActorHp(5, 0, 0, 2, false);
  EXPECT_EQ(f->battleRoleVo->hp, 5000);
  EXPECT_EQ(f->battleRoleVo->nuqi, 900);
  EXPECT_EQ(f->stateVo->state, StateDefine::REVIVE);
  while (f->stateVo->state == StateDefine::REVIVE && centre()->IFWorking()) Frames(1);
  // The first parameter, 60, is the length in frames; the state leaves REVIVE on the frame after
  // them, hence 61.
  EXPECT_EQ(centre()->nowFrame, death + 61);
  EXPECT_EQ(f->stateVo->state, StateDefine::NONE);
  // Used once: the second death is for good.
  f->ChangeActorHp(5, 0, 0, 2, false);
  EXPECT_EQ(f->stateVo->state, StateDefine::DYING);
}

TEST_F(HitPointsTest, ARevivedFighterTakesTheNewRowInItsOldColumn) {
  auto f = Fighter(1, 1, 1, 2);
  Fighter(1, 2, 0, 0);
  Fighter(2, 3, 4, 7);
  // The state is set by hand, since `ReviveToActor` is called directly here and no killing hit
  // comes before it.
  f->stateVo->state = StateDefine::DYING;
  // The nearest free cell is the one the grid answers; make it (3, 4).
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetMinDesFreePos,
                     [](BattleMapModel*, const BattleV2&, const BattleV2&) { return BattleV2::New(3, 4); });
  f->ReviveToActor(100, 0, 30);
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetMinDesFreePos, nullptr);
  EXPECT_EQ(f->stateVo->nowPos->x, 1);
  EXPECT_EQ(f->stateVo->nowPos->y, 4);
  // `nowPosV2` is compared with the position of the whole answered cell (3, 4), whereas `nowPos`
  // holds (1, 4).
  const auto q = BatTool::GetVector2ByV2Int(BattleV2(3, 4));
  EXPECT_EQ(f->stateVo->nowPosV2->x, q->x);
  EXPECT_EQ(f->stateVo->nowPosV2->y, q->y);
  // Kept as the rules have them: the old cell's column takes the new row, the old position's x
  // the new position's y.
  EXPECT_EQ(f->stateVo->oldPos->x, 4);
  EXPECT_EQ(f->stateVo->oldPosV2->x, q->y);
  EXPECT_EQ(f->stateVo->state, StateDefine::REVIVE);
  EXPECT_EQ(f->battleRoleVo->hp, 10000);
}

// The halo belongs to a fighter of camp 1 and watches hits on camp 2. The third fighter keeps camp
// 2 alive once the victim is gone.
TEST_F(HitPointsTest, ExecutionHalosFinishEnemiesBelowTheirThreshold) {
  HaloCentre& halos = UseHaloCentre();
  auto executioner = Fighter(1, 1, 2, 2);
  auto victim = Fighter(2, 2, 2, 5);
  Fighter(2, 3, 1, 5);
  // The threshold is 30 % of the maximum, and the wait between executions is 100 frames.
  executioner->stateVo->beiDongGH2015CFPfb = 30;
  executioner->stateVo->beiDongGH2015CD = 100;
  halos.Add(P::GH_MS_CD_ZhanShaMuBiao, executioner->battleRoleVo, {});
  victim->ChangeActorHp(2, 6000, 0, 0, false);  // 40 % left: above the threshold
  EXPECT_EQ(victim->battleRoleVo->hp, 4000);
  victim->ChangeActorHp(2, 1500, 0, 0, false);  // 25 %: executed
  EXPECT_EQ(victim->battleRoleVo->hp, 0);
  // The execution counts as loss too: 6000 and 1500 from the hits, then the 2500 that were left.
  EXPECT_EQ(victim->battleRoleVo->allloseHp, 10000);
  // The field holds the frame at which the halo may fire again, not the frame at which it fired.
  EXPECT_EQ(executioner->stateVo->beiDongGH2015ChuFaFm, centre()->nowFrame + 100);
}

// A maximum of 0 must not be divided by. Only `initHp` is 0; `hp` keeps its 10000, so the hit of
// 10 leaves hit points and the share is reported.
TEST_F(HitPointsTest, ZeroMaximaGiveZeroShares) {
  auto f = Fighter(1, 1, 0, 0, [](BattleRoleVo& vo) { vo.initHp = 0; });
  EXPECT_EQ(f->GetHealthPercentage(), 0);
  // Starting from -1 tells a reported share of 0 from a hook that did not run.
  int64_t seen = -1;
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp,
                     [&](BaseActive*, int64_t losePfb) { seen = losePfb; });
  f->ChangeActorHp(0, 10, 0, 0, false);
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp, nullptr);
  EXPECT_EQ(seen, 0);
}

TEST_F(HitPointsTest, LostHitPointPassives) {
  HaloCentre& halos = UseHaloCentre();
  auto skill = BareSkill(20001);
  StaticEffectVo rowA, rowB, rowC;
  skill->skiEffectVos = {&rowA, &rowB, &rowC};
  auto f = Fighter(1, 1, 0, 0, [](BattleRoleVo& vo) { vo.nuqi = 0; });
  Fighter(2, 2, 0, 6);
  StateVo& s = *f->stateVo;
  // Each passive is also assigned to its own field of the state, beside the fighter's list, and
  // the counters checked below lie next to these fields.
  s.beiDong1168 = AddPassive(*f->battleRoleVo, P::LoseHpGetTagMaxTagWhileAddBuffToOwn, {15, 77, 30, 100, 100});
  s.beiDong1138 = AddPassive(*f->battleRoleVo, P::WhenHpDownToAActorMakeDoSomeThing, {50, 10}, skill);
  s.beiDong1201 = AddPassive(*f->battleRoleVo, P::LangWangShenQiHuiXueHuiNu, {10, 40});
  std::vector<double> buffsAdded;
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                     [&](BaseActive*, BaseActive*, double id, double, double, double, int32_t, BattleSkillVo*,
                         BattleControl&) { buffsAdded.push_back(id); });
  f->ChangeActorHp(2, 2000, 0, 0, false);  // 20 % lost, 80 % left
  // 1168: 20 > 15, so the counter drops by 15 and the buff is given once.
  EXPECT_EQ(s.beiDong1168Ceng, 5);
  EXPECT_EQ(buffsAdded, (std::vector<double>{77}));
  // 1201: 20 > 10: the counter drops by 10 and 40 anger comes, the passive's firing frame stays.
  EXPECT_EQ(s.beiDong1201Ceng, 10);
  EXPECT_EQ(f->battleRoleVo->nuqi, 40);
  EXPECT_EQ(s.beiDong1201->oldTakeEftTime, -9999);
  // 1138 waits for 50 %, then casts the whole list once per entry.
  EXPECT_TRUE(halos.casts.empty());
  // A further 35 % is lost, which takes the fighter from 80 % to 45 % and so past the 50 % of
  // passive 1138. The skill has three entries, so there are three casts of three entries each.
  f->ChangeActorHp(2, 3500, 0, 0, false);
  EXPECT_EQ(halos.casts, (std::vector<size_t>{3, 3, 3}));
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
}

// One death has two listeners: the fighter whose charm buff lies on the summon, and the summon's
// owner. The buff names the charmer as its source, and that link is how an enemy profits from the
// death.
TEST_F(HitPointsTest, OnDeathEffects) {
  auto charmer = Fighter(2, 1, 0, 6, [](BattleRoleVo& vo) { AddPassive(vo, P::WhenBeiMeiHuoDeadGetHpMp, {30, 20}); });
  Fighter(2, 2, 1, 6);
  auto owner = Fighter(1, 3, 0, 0);
  auto summon = Fighter(1, 4, 1, 0);
  Fighter(1, 5, 2, 0);
  summon->stateVo->ifZhaoHuanWu = true;
  summon->stateVo->isWhoZhaoHuanWuActor = owner.get();
  Buffs(*summon).Add(BuffTypeDefine::BaiYuMeiHuo, 0, 0, charmer.get());
  std::vector<double> heals;
  VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, [&](BaseActive* a, BaseActive* b, int32_t recType, double xiShu,
                                                      int64_t, BattleSkillVo*, BattleControl&) {
    EXPECT_EQ(a, b);
    EXPECT_EQ(recType, 4);
    heals.push_back(xiShu);
  });
  int32_t told = 0;
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenOwnOneSummonedDead, [&](BaseActive* who, int32_t index) {
    EXPECT_EQ(who, owner.get());
    told = index;
  });
  summon->ChangeActorHp(5, 0, 0, 2, false);
  VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, nullptr);
  VEYRUN_HOTFIX_FILL(&BaseActive::WhenOwnOneSummonedDead, nullptr);
  // The charmer heals itself by p0 and gains p1 % of its anger; the owner hears of its summon.
  EXPECT_EQ(heals, (std::vector<double>{30}));
  // 20 % of the charmer's maximum of 1000.
  EXPECT_EQ(charmer->battleRoleVo->nuqi, 200);
  EXPECT_EQ(told, 4);
  EXPECT_EQ(summon->stateVo->state, StateDefine::DYING);
}

TEST_F(HitPointsTest, ASummonsHitFeedsItsOwnersAnger) {
  auto owner = Fighter(1, 1, 0, 0, [](BattleRoleVo& vo) { AddPassive(vo, P::ZhaoHuanWuPuGongHuiNeng, {4.5}); });
  auto summon = Fighter(1, 2, 1, 0, [](BattleRoleVo& vo) { vo.huiNuPuGong = 10; });
  summon->stateVo->ifZhaoHuanWu = true;
  summon->stateVo->isWhoZhaoHuanWuActor = owner.get();
  // With `true` the income for an attack applies, `huiNuPuGong`, and no opponent needs to be
  // passed. The owner's passive pays the same rounded amount to both of them.
  summon->AddNuQi(true, nullptr);
  // Rounded 4.5 is 4 (half to even): the owner gets 4, the summon 10 + 4.
  EXPECT_EQ(owner->battleRoleVo->nuqi, 4);
  EXPECT_EQ(summon->battleRoleVo->nuqi, 14);
}

// The same steps run in a test battle and in type 1 with the flag set both times, so a difference
// can come from the battle type alone.
TEST_F(HitPointsTest, TheTestBenchsInvincibilityLetsOnlyKillsThroughInTestBattles) {
  BattleCeShiModel& bench = *DataPool::instance->models->battleCeShiModel;
  bench.ceShiIfWuDi = true;
  for (int32_t type : {BattleTypeDefine::CESHI_ZHANDOU, 1}) {
    SCOPED_TRACE(type);
    InitBattle(type);
    auto f = Fighter(1, 1, 0, 0);
    Fighter(1, 2, 1, 0);
    f->ChangeActorHp(2, 300, 0, 0, false);
    f->ChangeActorHp(4, 0, 100, 0, false);
    // In type 1 the hit and the heal both count: 10000 - 300 + 100 = 9800. In the test battle the
    // hit is ignored and the heal has nothing to fill.
    EXPECT_EQ(f->battleRoleVo->hp, type == 1 ? 9800 : 10000);
    f->ChangeActorHp(5, 0, 0, 2, false);
    EXPECT_EQ(f->battleRoleVo->hp, 0);
  }
  // The flag lives in the shared data pool and would reach later tests if it stayed set.
  bench.ceShiIfWuDi = false;
}

}  // namespace
}  // namespace Veyrun
