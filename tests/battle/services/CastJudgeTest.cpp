/*
 * Drives the skill judges of a fighter through a cast, frame by frame. MakeSkillJudge starts it
 * after testing cooldown, anger and target, WhenActorInQianYao ends the wind-up with a release, a
 * repeat or a cancel, and WhenActorInHouYao frees the fighter after the recovery. The calls have
 * to follow that order, because each step acts on the state the one before left in stateVo. The
 * tests read that state, the anger, the frames kept by the bound skill, and the trace log.
 */
#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

// A caster of camp 1 at cell (2, 1) with a normal attack 10001 and an ultimate 50001, and an
// enemy two cells ahead at (2, 3).
class CastJudgeTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    Row(501);
    auto normal = SkillRow(10001, {501});
    normal->qianYaoTime = 15;
    normal->houYaoFrame = 10;
    normal->skilDis = 250;
    // Both names refer to the same row, so a test can change the cooldown through ultimateRow
    // after the caster has been built.
    auto ultimate = ultimateRow = SkillRow(50001, {501});
    ultimate->CD = 300;
    ultimate->skillNuQi = 500;
    ultimate->qianYaoTime = 10;
    ultimate->houYaoFrame = 12;
    ultimate->relObjType = S::JudgeTarget_MinDisEnemy;
    ultimate->skilDis = 500;
    // The order of the rows gives the slots: the normal attack is judge 0 and the ultimate judge
    // 1.
    caster = Fighter({1, 1, 100, 1, 2}, {normal, ultimate});
    enemy = Fighter({2, 2, 100, 3, 2});
    // The normal attack takes only the current enemy, so without this line it would not start.
    caster->stateVo->targetEnemy = enemy.get();
    caster->battleRoleVo->nuqi = 600;
  }
  // Two tests replace TongYongAddBuff with lambdas that hold references to their own locals. The
  // replacement must be taken out here, or a later call would reach locals that no longer exist.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
    SkillTest::TearDown();
  }
  BaseJudgerSkillCast& normal() { return Judge(*caster, 0); }
  BaseJudgerSkillCast& ultimate() { return Judge(*caster, 1); }

  std::shared_ptr<ProbeFighter> caster, enemy;
  std::shared_ptr<StaticSkillVo> ultimateRow;
};

TEST_F(CastJudgeTest, TheUltimateWaitsForItsScaledCooldownAndItsAnger) {
  // One attempt to cast: the frame and means it is made with, and whether it starts. Only the rows
  // about overflow name a cooldown.
  struct Case {
    int64_t frame;
    int32_t anger;
    int32_t freeCharges;
    bool starts;
    int32_t angerAfter;
    int32_t cd = 300;
  };
  // oldUseFrame 100, CD 300 at 50 percent: ready after frame 250.
  const Case cases[] = {
      {250, 600, 0, false, 600},
      {251, 600, 0, true, 100},
      {251, 499, 0, false, 499},
      // A free charge skips both tests and costs nothing.
      {100, 0, 1, true, 0},
      // 10^8 × 50 wraps around in 32 bits to 705032704: ready after 100 + 7050327.
      {7050427, 600, 0, false, 600, 100000000},
      {7050428, 600, 0, true, 100, 100000000},
  };
  for (const Case& c : cases) {
    // Packs the frame and the anger into one number: frame 251 with anger 499 shows as 251499.
    SCOPED_TRACE(c.frame * 1000 + c.anger);
    // A started case leaves the caster in USESKILL_START, so the state is reset before the next
    // attempt.
    caster->stateVo->state = StateDefine::NONE;
    caster->stateVo->showSkillCDPer = 50;
    caster->stateVo->mianFeiKaiDaTime = c.freeCharges;
    caster->battleRoleVo->nuqi = c.anger;
    ultimate().boundSkiVo->oldUseFrame = 100;
    ultimateRow->CD = c.cd;
    EXPECT_EQ(ultimate().MakeSkillJudge(c.frame), c.starts);
    EXPECT_EQ(caster->battleRoleVo->nuqi, c.angerAfter);
    EXPECT_EQ(caster->stateVo->state, c.starts ? StateDefine::USESKILL_START : StateDefine::NONE);
    if (c.starts) {
      // A start leaves three marks: the judge in charge of the fighter, the target it locked, and
      // the frame from which the next cooldown counts.
      EXPECT_EQ(caster->stateVo->useJudege, &ultimate());
      EXPECT_EQ(ultimate().targetData->keyActor, enemy.get());
      EXPECT_EQ(ultimate().boundSkiVo->oldUseFrame, c.frame);
    }
  }
}

TEST_F(CastJudgeTest, TheCooldownAndCastStartLinesShowTheAngerBeforeTheCost) {
  centre()->surplusFrame = 1799;
  // Far enough back for the cooldown to be over at frame 1. The log shows the frame it ended:
  // -9999 + 300 = -9699.
  ultimate().boundSkiVo->oldUseFrame = -9999;
  ASSERT_TRUE(ultimate().MakeSkillJudge(1));
  // Both lines begin with the surplus frame set above. The second reports 600 anger, so it is
  // written before the 500 are taken.
  EXPECT_EQ(control->logData(), "1799 nowframe3:1 CD:-9699\n1799Index1OpenSki50001CDPer100now600\n");
  EXPECT_EQ(caster->battleRoleVo->nuqi, 100);
}

TEST_F(CastJudgeTest, APassiveCostTakesItsOwnAmountAndResetsItsCounters) {
  // This amount replaces the cost of the ultimate instead of adding to it: 600 - 5 = 595.
  caster->stateVo->trueCostNuQi1207 = 5;
  caster->stateVo->rember1207NuQi = 40;
  caster->stateVo->rember1210Ceng = 3;
  ASSERT_TRUE(ultimate().MakeSkillJudge(1));
  EXPECT_EQ(caster->battleRoleVo->nuqi, 595);
  EXPECT_EQ(caster->stateVo->rember1207NuQi, 0);
  EXPECT_EQ(caster->stateVo->rember1210Ceng, 0);
}

TEST_F(CastJudgeTest, AttackSpeedShortensTheNormalAttacksWindUp) {
  ASSERT_TRUE(normal().MakeSkillJudge(10));
  // Set after the cast has begun, so the speed must be read during the wind-up. 15 frames at 200
  // percent are 7.5, cut to 7, and the wind-up that began at 10 ends at 17.
  caster->stateVo->showPuGongSpeed = 200;
  // Drops the lines of the cast start, so that the log holds just the one from the wind-up.
  control->trace().Clear();
  normal().WhenActorInQianYao(16);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_START);
  EXPECT_EQ(control->logData(), " index:1 frame1800 QYStartFrame:10 cd:17\n");
  normal().WhenActorInQianYao(17);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_END);
  EXPECT_EQ(caster->stateVo->houYaoStartFrame, 17);
  // Recovery 10 at 200 percent: 5 frames.
  normal().WhenActorInHouYao(21);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_END);
  normal().WhenActorInHouYao(22);
  EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
}

TEST_F(CastJudgeTest, ANormalAttackLocksOnlyItsCurrentEnemyWithinBothRadiiAndItsRange) {
  // One distance and enemy state, with whether that enemy is the current target and whether the
  // attack may start.
  struct Case {
    float distance;  // distance units between the two
    int32_t enemyState;
    bool current;
    bool starts;
  };
  // Radii 10 and 20 and range 250: 280 units reach, 281 do not.
  const Case cases[] = {{280, StateDefine::NONE, true, true},
                        {281, StateDefine::NONE, true, false},
                        {100, StateDefine::MOVING, true, true},
                        {100, StateDefine::TUJI, true, false},
                        {100, StateDefine::NONE, false, false}};
  // The radii add to the range: 250 + 10 + 20 = 280.
  caster->excRadiu = 10;
  enemy->excRadiu = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    caster->stateVo->state = StateDefine::NONE;
    enemy->stateVo->state = c.enemyState;
    *enemy->stateVo->nowPosV2 =
        BattleV2(caster->stateVo->nowPosV2->x, caster->stateVo->nowPosV2->y + c.distance * 0.025f);
    // The last row leaves the enemy near and idle but not current, which is enough to refuse the
    // attack.
    caster->stateVo->targetEnemy = c.current ? enemy.get() : nullptr;
    EXPECT_EQ(normal().MakeSkillJudge(5), c.starts);
    // A refused attempt must also clear the target: the second row follows one that had locked the
    // enemy.
    EXPECT_EQ(normal().targetData->keyActor, c.starts ? enemy.get() : nullptr);
  }
}

TEST_F(CastJudgeTest, AStunnedUltimateIsCancelledAtTheEndOfItsWindUp) {
  // The arguments of one call to TongYongAddBuff.
  struct Added {
    BaseActive* from;
    BaseActive* on;
    double id, time, chance, xiShu;
    int32_t layers;
  };
  std::vector<Added> added;
  // The replacement records the call and applies nothing, so the caster does not really receive
  // the buff.
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                     [&](BaseActive* from, BaseActive* on, double id, double time, double chance, double xiShu,
                         int32_t layers, BattleSkillVo*, BattleControl&) {
                       added.push_back({from, on, id, time, chance, xiShu, layers});
                     });
  struct Case {
    int32_t freeCharges;
    int32_t angerAfter;
    int32_t chargesAfter;
  };
  // Without a charge the anger is refilled; with one the charge is spent.
  for (const Case& c : {Case{0, 1000, 0}, Case{1, 100, 0}}) {
    SCOPED_TRACE(c.freeCharges);
    caster->stateVo->state = StateDefine::NONE;
    caster->battleRoleVo->nuqi = 600;
    // No free charge exists when the cast starts, so it pays 500 and leaves 100 anger. The charge
    // of the second case is given only afterwards, for the cancel to find.
    caster->stateVo->mianFeiKaiDaTime = 0;
    ultimate().boundSkiVo->oldUseFrame = -9999;
    ASSERT_TRUE(ultimate().MakeSkillJudge(1));
    caster->stateVo->mianFeiKaiDaTime = c.freeCharges;
    // The stun arrives in the middle of the wind-up. Its first number, 90, comes back below as the
    // duration of the added buff.
    auto stun = Buffs(*caster).Add(BuffTypeDefine::DaDuanBingXuanYunJiNeng, 90, 77, enemy.get());
    // The cast began at frame 1 with a wind-up of 10, so this is its final frame.
    ultimate().WhenActorInQianYao(11);
    EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
    // The start had moved this frame to 1; the cancel puts the earlier value back, so the ultimate
    // is not left on cooldown.
    EXPECT_EQ(ultimate().boundSkiVo->oldUseFrame, -9999);
    EXPECT_EQ(caster->battleRoleVo->nuqi, c.angerAfter);
    EXPECT_EQ(caster->stateVo->mianFeiKaiDaTime, c.chargesAfter);
    // The stun is used up by cancelling the cast: it stops working and ends on this very frame.
    EXPECT_FALSE(stun->ifWorking);
    EXPECT_EQ(stun->endFrame, 11);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    // Buff 136 from the stun's source for as long as the stun's parameter, surely, one layer.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].from, enemy.get());
    EXPECT_EQ(added[0].on, caster.get());
    EXPECT_EQ(added[0].id, 136);
    EXPECT_EQ(added[0].time, 90);
    EXPECT_EQ(added[0].chance, 100);
    EXPECT_EQ(added[0].xiShu, 0);
    EXPECT_EQ(added[0].layers, 1);
    // The check for a single entry counts per case, so the calls of the first must not carry over.
    added.clear();
  }
}

TEST_F(CastJudgeTest, EveryThirdOrdinaryAttackRepeatsAndARepeatNeverRepeats) {
  AddPassive(*caster->battleRoleVo, PasSkiEftDefine::XueShiFengNuExcDmg, {3});
  std::vector<int32_t> repeated;
  int64_t frame = 10;
  for (int32_t attack = 1; attack <= 7; ++attack) {
    ASSERT_TRUE(normal().MakeSkillJudge(frame));
    // The wind-up of 15 ends here. A repeat shows as a return to USESKILL_START instead of the
    // move to USESKILL_END.
    normal().WhenActorInQianYao(frame + 15);
    if (caster->stateVo->state == StateDefine::USESKILL_START) {
      repeated.push_back(attack);
      EXPECT_TRUE(normal().boundSkiVo->ifFengNu0);
      normal().WhenActorInQianYao(frame + 30);
      // The repeat's release goes to recovery: no second repeat.
      EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_END);
    }
    // Late enough for both kinds: a repeated attack ends its second wind-up at frame + 30 and its
    // recovery of 10 at frame + 40.
    normal().WhenActorInHouYao(frame + 100);
    ASSERT_EQ(caster->stateVo->state, StateDefine::NONE);
    frame += 200;
  }
  EXPECT_EQ(repeated, (std::vector<int32_t>{3, 6}));
  // The own-chance draw is made on every ordinary attack the passive did not repeat, at
  // chance 0 too; repeats draw nothing.
  EXPECT_EQ(TraceCount("fun:StartToSkillHouYaoOrYinDao"), 5u);
  // Two of the seven attacks were repeated, yet the count stays at seven: a repeat is not another
  // use.
  EXPECT_EQ(normal().boundSkiVo->allUseNum, 7);
}

TEST_F(CastJudgeTest, AChanceRepeatCoolsDownAndItsBuffsLandWithTheirOwnSources) {
  // Two distinct sources, so that a buff landing under the source of the other passive would show.
  auto sourceA = std::make_shared<BattleSkillVo>(SkillRow(20001));
  auto sourceB = std::make_shared<BattleSkillVo>(SkillRow(20002));
  AddPassive(*caster->battleRoleVo, PasSkiEftDefine::PuGongQuXiaoHouYao, {100, 50});
  AddPassive(*caster->battleRoleVo, PasSkiEftDefine::XueShiAddBuffToOwnWhenBJLZ, {301, 30, 100, 1}, sourceA);
  AddPassive(*caster->battleRoleVo, PasSkiEftDefine::XueShiAddBuffToOwnWhenBJLZ, {302, 30, 100, 2}, sourceB);
  // Keeps the receiver and the source skill of each call, in the order the calls were made.
  std::vector<std::pair<BaseActive*, BattleSkillVo*>> added;
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, [&](BaseActive*, BaseActive* on, double, double, double, double,
                                                      int32_t, BattleSkillVo* from, BattleControl&) {
    added.push_back({on, from});
  });
  // The sure chance repeats the first attack and cools down for 50 frames: the second attack,
  // 30 frames on, draws only its own chance of 0.
  ASSERT_TRUE(normal().MakeSkillJudge(10));
  normal().WhenActorInQianYao(25);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_START);
  // The repeat was granted at 25 and the cooldown is 50 frames.
  EXPECT_EQ(normal().boundSkiVo->couldFengNuFrame, 75);
  EXPECT_EQ(added, (std::vector<std::pair<BaseActive*, BattleSkillVo*>>{{caster.get(), sourceA.get()},
                                                                        {caster.get(), sourceB.get()}}));
  // Finishes the repeat: its wind-up runs from 25 to 40 and its recovery to 50, so the caster is
  // free by 60.
  normal().WhenActorInQianYao(40);
  normal().WhenActorInHouYao(60);
  ASSERT_TRUE(normal().MakeSkillJudge(60));
  // This wind-up ends exactly on couldFengNuFrame, 75, and the sure chance does not fire: the
  // cooldown still holds on that frame.
  normal().WhenActorInQianYao(75);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_END);
  EXPECT_EQ(TraceCount("fun:StartToSkillHouYaoOrYinDao"), 2u);
}

TEST_F(CastJudgeTest, ADeathSkillWithoutTargetIsHandledAndCreatesNothing) {
  auto death = SkillRow(30001, {501});
  death->skillType = S::Judge_SiWangChuFaSkill;
  death->relObjType = S::JudgeTarget_MinDisEnemy;
  // A range of 50 leaves the enemy of the fixture out of reach of the fighter at the origin.
  death->skilDis = 50;
  auto lone = Fighter({1, 3, 100, 0, 0}, {death});
  // The result is true though nothing was cast. The use count below stays at 0, so finding no
  // target does not count as a use.
  EXPECT_TRUE(Judge(*lone).ExeWhenActorDead());
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  EXPECT_EQ(Judge(*lone).boundSkiVo->allUseNum, 0);
}

// A main player with two skills: slot 0 costs 50 anger, slot 1 nothing.
TEST_F(CastJudgeTest, AMainPlayerCastsAtOnceAndAShortFirstSkillStopsTheWalk) {
  auto first = SkillRow(60001, {501});
  first->skillNuQi = 50;
  first->relObjType = S::JudgeTarget_MinDisEnemy;
  first->skilDis = 2000;
  auto second = SkillRow(60002, {501});
  second->relObjType = S::JudgeTarget_MinDisEnemy;
  second->skilDis = 2000;
  auto vo = Record({1, -1, 0, -1, 2});
  vo->ifPlayer = true;
  vo->ifBuZhenHero = false;
  vo->nuqiMax = 1000;
  vo->nuqi = 10;
  for (auto& row : {first, second}) vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
  auto main = std::make_shared<ProbeFighter>();
  centre()->AddZhuJueWhenBefore(vo, 10, main);
  // With 10 anger slot 0 cannot pay its 50. Slot 1 is free and in range, but it is not tried,
  // because the walk over the skills stops at the one that falls short.
  main->UpdateMainPlayerOnFm(40);
  EXPECT_EQ(Judge(*main, 0).boundSkiVo->allUseNum, 0);
  EXPECT_EQ(Judge(*main, 1).boundSkiVo->allUseNum, 0);

  main->battleRoleVo->nuqi = 60;
  // The test calls the update itself, so the frame of the centre is set to match the argument.
  centre()->nowFrame = 41;
  main->UpdateMainPlayerOnFm(41);
  EXPECT_EQ(Judge(*main, 0).boundSkiVo->allUseNum, 1);
  // Slot 1 stays unused in the call that casts slot 0 as well.
  EXPECT_EQ(Judge(*main, 1).boundSkiVo->allUseNum, 0);
  EXPECT_EQ(main->battleRoleVo->nuqi, 10);
  // The state is back to NONE within the same call, with no wind-up or recovery to wait for.
  EXPECT_EQ(main->stateVo->state, StateDefine::NONE);
  // Slots and frames are kept in two parallel lists: slot 0 was cast at frame 41.
  EXPECT_EQ(centre()->GetRemUseSKiJsonData(), (std::vector<int32_t>{0}));
  EXPECT_EQ(centre()->GetRemUseSKiFrameJsonData(), (std::vector<int32_t>{41}));
  EXPECT_FALSE(Judge(*main, 0).ZhiJieShengXiao());
}

}  // namespace
}  // namespace Veyrun
