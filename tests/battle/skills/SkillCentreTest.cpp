/*
 * Drives the battle's skill centre through whole casts and single executions and checks what is
 * left in its list of live executions. Casts enter through CreateSkillByAfterJudge with a lock
 * filled in by the fixture, or through CreateSkillByExcEftId, and UpdateFrameScene then steps and
 * ends what they made. Scripted probes are pushed straight into the same list to observe the order
 * of steps, ends and clears. Because rows can outlive a test's frames, counts of live executions
 * add up from one attack to the next unless the list is cleared. The remaining tests cover halos
 * and the reuse of a dropped object's memory.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/executions/SkillPuTongServer.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;
using P = PasSkiEftDefine;

// A caster of camp 1 at (2, 1) with a normal attack over the inert row 501 and two enemies at
// (1, 3) and (3, 3). Rows 601 on of the key target only; rows 611 and up last 1000 frames and
// keep the lock they are given.
class SkillCentreTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    Row(501);
    Row(601, "1|1|0|0", {}, 0, 5);
    for (int32_t id : {611, 612, 621, 631}) Row(id, "", {}, 0, 1000);
    caster = Fighter({1, 1, 100, 1, 2}, {SkillRow(10001, {501})}, [](BattleRoleVo& vo) { vo.huiNuPuGong = 50; });
    enemyA = Fighter({2, 2, 100, 3, 1});
    enemyB = Fighter({2, 3, 100, 3, 3});
    // The lock is filled in by hand so a test can call CreateSkillByAfterJudge directly, with no
    // judging step before it.
    normal().targetData->ifOK = true;
    normal().targetData->keyActor = enemyA.get();
  }
  // The replacement set by the buff test captures that test's local vector by reference, so it has
  // to be gone before another test can add a buff.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
    SkillTest::TearDown();
  }
  BaseJudgerSkillCast& normal() { return Judge(*caster, 0); }
  // The ids of the live executions' rows, in list order.
  std::vector<int32_t> Live() {
    std::vector<int32_t> ids;
    for (const auto& e : skills().GetAllSkillExecuteUnit()) ids.push_back(e->skiEffectVo ? e->skiEffectVo->id : 0);
    return ids;
  }
  size_t LiveOf(int32_t id) {
    size_t n = 0;
    for (int32_t live : Live()) n += live == id;
    return n;
  }
  // Puts a probe into the live list without Create, so no creation hit happens and only the fields
  // set here are filled. Its skillVo is the normal attack's own object, so counters changed
  // through a probe show up in normal().boundSkiVo as well. The log may be null.
  std::shared_ptr<ProbeExecution> Probe(const std::string& name, int64_t endFrame, std::vector<std::string>* log) {
    auto probe = std::make_shared<ProbeExecution>(name, log);
    probe->ownActive = caster.get();
    probe->skillVo = normal().boundSkiVo;
    probe->targetData = std::make_shared<SkiLockTargetData>();
    probe->endFrame = endFrame;
    probe->battleControl = control;
    probe->skillVo->tempEft_actorCamp = 1;
    probe->skillVo->tempEft_enemyCamp = 2;
    skills().GetAllSkillExecuteUnit().push_back(probe);
    return probe;
  }

  std::shared_ptr<ProbeFighter> caster, enemyA, enemyB;
};

// Adds nothing to its base; its type alone lets a dynamic_cast tell which class the factory made.
class ViewOfPlain final : public SkillPuTongServer {};

TEST_F(SkillCentreTest, TheFactoryMakesTheViewClassOnlyForAShownBattle) {
  // The registration belongs to the class, not to this battle's centre, so it is taken back at the
  // end of the test.
  BattleSkiUnitCenter::RegisterViewExecution(1, [] { return std::shared_ptr<BaseSkillExecute>(new ViewOfPlain); });
  struct Case {
    int32_t code;
    bool shown;
    bool view;
  };
  // Codes without a class of their own run as code 1, shown or not.
  for (const Case& c :
       {Case{1, false, false}, Case{1, true, true}, Case{0, true, true}, Case{99, false, false}, Case{99, true, true}}) {
    SCOPED_TRACE(c.code);
    control->battleModel->ifHavePfb = c.shown;
    const auto made = skills().GetSkiUnitByEffectType(c.code);
    EXPECT_NE(dynamic_cast<SkillPuTongServer*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ViewOfPlain*>(made.get()) != nullptr, c.view);
  }
  BattleSkiUnitCenter::RegisterViewExecution(1, nullptr);
  control->battleModel->ifHavePfb = false;
}

// An execution ends on the step whose frame reaches its endFrame: with endFrame 5 nothing happens
// at 4 and all three end at 5. WhenBattleEnd clears in the same back-to-front order, but logs a
// clear instead of an end, even though frame 50 was never reached.
TEST_F(SkillCentreTest, ExecutionsEndingTogetherEndLastFirstAndBattleEndClearsThemAll) {
  std::vector<std::string> log;
  for (const char* name : {"A", "B", "C"}) Probe(name, 5, &log);
  skills().UpdateFrameScene(4);
  EXPECT_TRUE(log.empty());
  skills().UpdateFrameScene(5);
  EXPECT_EQ(log, (std::vector<std::string>{"C end", "B end", "A end"}));
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());

  log.clear();
  for (const char* name : {"A", "B", "C"}) Probe(name, 50, &log);
  skills().WhenBattleEnd();
  EXPECT_EQ(log, (std::vector<std::string>{"C clear", "B clear", "A clear"}));
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
}

// Making the execution hits once at frame 7. It joins the end of the list being walked, so the
// same walk reaches it and it hits again, which gives 2. At frame 8 its hit frame has passed and
// the count stays at 2.
TEST_F(SkillCentreTest, APlainExecutionMadeDuringTheStepHitsTwiceInThatFrame) {
  auto source = Probe("source", 100, nullptr);
  auto extra = std::make_shared<BattleSkillVo>(SkillRow(10002));
  bool made = false;
  source->onFrame = [&](ProbeExecution& self, int64_t) {
    // The source is stepped again at frame 8; without this guard it would launch a second
    // execution and raise the count being checked.
    if (made) return;
    made = true;
    auto lock = std::make_shared<SkiLockTargetData>();
    lock->ifOK = true;
    lock->keyActor = enemyA.get();
    skills().CreateSkillByExcEftId(caster.get(), lock, self.skillVo, extra, 601);
  };
  skills().UpdateFrameScene(7);
  ASSERT_EQ(LiveOf(601), 1u);
  EXPECT_EQ(extra->nowUnitHadTakeTime, 2);
  skills().UpdateFrameScene(8);
  EXPECT_EQ(extra->nowUnitHadTakeTime, 2);
}

// Rows form the outer loop and marked enemies the inner one, so both enemies get row 611 before
// either gets 612. Row 501 is absent because the attack's own execution is replaced. The passive's
// parameter 40 is the id of the buff put on both enemies.
TEST_F(SkillCentreTest, ANormalAttackOnMarkedEnemiesIsReplacedByOneExecutionPerRowAndEnemy) {
  auto source = std::make_shared<BattleSkillVo>(SkillRow(20002, {611, 612}));
  AddPassive(*caster->battleRoleVo, P::PuGongTiHuanSanSheWhenTargetHaveBuffId, {40}, source);
  for (auto* enemy : {enemyA.get(), enemyB.get()}) Buffs(*enemy).Add(1, 0, 40, caster.get());
  const int32_t anger = caster->battleRoleVo->nuqi;
  skills().CreateSkillByAfterJudge(&normal());
  EXPECT_EQ(Live(), (std::vector<int32_t>{611, 611, 612, 612}));
  std::vector<BaseActive*> keys;
  for (const auto& e : skills().GetAllSkillExecuteUnit()) keys.push_back(e->nowSkiTarget);
  EXPECT_EQ(keys, (std::vector<BaseActive*>{enemyA.get(), enemyB.get(), enemyA.get(), enemyB.get()}));
  // Between the two executions on the same enemy, the one from the first row carries the flag and
  // the one from the second row does not.
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit()[0]->keYiChuFaBeiDong);
  EXPECT_FALSE(skills().GetAllSkillExecuteUnit()[2]->keYiChuFaBeiDong);
  EXPECT_GT(caster->battleRoleVo->nuqi, anger);
  // Four executions still count as one use of the normal attack.
  EXPECT_EQ(normal().boundSkiVo->allUseNum, 1);
}

// The parameters {3, 2, 621} give two executions of row 621 on every third attack. Nothing steps
// the centre between attacks, so the earlier ones stay: attack 3 brings the count to 2 and attack
// 6 to 4. The attack's own row 501 is launched all six times.
TEST_F(SkillCentreTest, EveryThirdNormalAttackAddsTwoPlacedExecutions) {
  auto source = std::make_shared<BattleSkillVo>(SkillRow(20003));
  caster->stateVo->beiDong1179 = AddPassive(*caster->battleRoleVo, P::PuTongAtkNTimeFairXExcEftId, {3, 2, 621}, source);
  std::vector<size_t> counts;
  for (int32_t attack = 1; attack <= 6; ++attack) {
    skills().CreateSkillByAfterJudge(&normal());
    counts.push_back(LiveOf(621));
  }
  EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 2, 2, 2, 4}));
  EXPECT_EQ(LiveOf(501), 6u);
}

// Draws are counted over the whole test. At 20 both passives draw and the sure one wins, storing
// 20. At 25 only 5 of its 10 frames have passed, so just the other draws, making 3. At 31 the gap
// is 11, both draw, and the total is 5.
TEST_F(SkillCentreTest, TheChanceOfAnExtraExecutionIsDrawnOnlyAfterItsCooldown) {
  auto source = std::make_shared<BattleSkillVo>(SkillRow(20004));
  auto sure = AddPassive(*caster->battleRoleVo, P::PuTongAtkGaiLvExcAtkAboutEftId, {100, 10, 631}, source);
  auto never = AddPassive(*caster->battleRoleVo, P::PuTongAtkGaiLvExcAtkAboutEftId, {0, 10, 631}, source);
  caster->stateVo->beiDong1174List = {sure, never};
  struct Step {
    int64_t frame;
    size_t draws;
    size_t made;
  };
  // Both draw at 20; at 25 the sure one is cooling down and only the one that never wins draws.
  for (const Step& s : {Step{20, 2, 1}, Step{25, 3, 1}, Step{31, 5, 2}}) {
    SCOPED_TRACE(s.frame);
    skills().nowFrame = s.frame;
    skills().CreateSkillByAfterJudge(&normal());
    EXPECT_EQ(TraceCount("fun:AoShuExcFaShuQiu"), s.draws);
    EXPECT_EQ(LiveOf(631), s.made);
  }
  EXPECT_EQ(sure->oldTakeEftTime, 31);
  // Losing a draw does not start the cooldown: the stored frame keeps its starting value, so this
  // passive draws at every attack.
  EXPECT_EQ(never->oldTakeEftTime, -9999);
}

TEST_F(SkillCentreTest, HalosOfOneTemplateCountOncePerSideAndGoWithTheirOwner) {
  auto role = [&](int32_t templateId, int32_t camp) {
    auto vo = std::make_shared<BattleRoleVo>();
    vo->templateId = templateId;
    vo->now_camp = camp;
    vo->hp = 100;
    return vo;
  };
  // The first two share both template and camp and count as one; the third has the same template
  // on the other camp and counts separately.
  auto first = role(7, 1), twin = role(7, 1), other = role(7, 2);
  auto skill = std::make_shared<BattleSkillVo>(SkillRow(20005));
  for (auto& owner : {first, twin, other}) skills().AddAuraUnitBase(owner, PasSkiEftVo(2001, 1, 0), skill);
  const auto& halos = skills().GetHalosByType(2001);
  ASSERT_EQ(halos.size(), 2u);
  EXPECT_EQ(halos[0]->ownVo, first);
  EXPECT_EQ(halos[1]->ownVo, other);
  EXPECT_TRUE(skills().GetHalosByType(2002).empty());

  first->hp = 0;
  // The list keeps all three halos, duplicates included, and a dead owner's halo stays until the
  // next frame step removes it.
  EXPECT_EQ(skills().guangHuanList.size(), 3u);
  skills().UpdateFrameScene(3);
  ASSERT_EQ(skills().guangHuanList.size(), 2u);
  // The twin now stands for its template.
  EXPECT_EQ(skills().GetHalosByType(2001)[0]->ownVo, twin);
}

TEST_F(SkillCentreTest, StartPassivesBuffEveryNthAttackAndAnUltimatesExtrasComeBeforeItsBuffs) {
  std::vector<std::pair<double, size_t>> buffs;  // id, live executions at the time
  // Stands in for the real buff call, so no buff is applied; it records how many executions were
  // live at that moment, which shows the order of buffs and launches.
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, [&](BaseActive*, BaseActive*, double id, double, double, double,
                                                      int32_t, BattleSkillVo*, BattleControl&) {
    buffs.push_back({id, skills().GetAllSkillExecuteUnit().size()});
  });
  AddPassive(*caster->battleRoleVo, P::WhielAddBuffWhenMakeNNorAtk, {3, 401, 30, 100, 1});
  for (int32_t attack = 1; attack <= 6; ++attack) skills().CreateSkillByAfterJudge(&normal());
  ASSERT_EQ(buffs.size(), 2u);
  // The third attack's buff sees 2 live executions, those of attacks 1 and 2, so it comes before
  // that attack's own launch. The sixth sees 5 for the same reason.
  EXPECT_EQ(buffs[0], (std::pair<double, size_t>{401, 2}));
  EXPECT_EQ(buffs[1], (std::pair<double, size_t>{401, 5}));

  buffs.clear();
  // Starts the count again from zero, so the size recorded with the ultimate's buff covers only
  // its extras.
  skills().GetAllSkillExecuteUnit().clear();
  auto ultimate = std::make_shared<BattleSkillVo>(SkillRow(50001, {501}));
  for (int32_t id : {611, 612}) {
    auto source = std::make_shared<BattleSkillVo>(SkillRow(20010 + id, {id}));
    AddPassive(*caster->battleRoleVo, P::JiNengKaiShiShiZhiXing, {}, source);
  }
  AddPassive(*caster->battleRoleVo, P::AddBuffToOwnWhenQianYaoJieShu, {402, 30, 100, 1});
  auto execution = skills().GetSkiUnitByEffectType(1);
  // Create is called on an execution that was never put into the centre's list, so Live() shows
  // only the extra rows 611 and 612.
  execution->Create(caster.get(), normal().targetData, ultimate, effects->GetStaticDataVo(501), 0, true, control);
  // Both extra sets were launched before the ultimate's own buff.
  EXPECT_EQ(Live(), (std::vector<int32_t>{611, 612}));
  EXPECT_EQ(buffs, (std::vector<std::pair<double, size_t>>{{402, 2}}));
}

// Every field of an execution, the vectors by value.
std::string FieldsOf(const BaseSkillExecute& e) {
  // Vectors are printed by value because two equal executions hold different vector objects; the
  // other pointers are compared by address, and remembered targets only by their number. A field
  // added to BaseSkillExecute has to be added here too, or a stale value in it goes unnoticed.
  std::ostringstream out;
  const auto v = [&](const std::shared_ptr<BattleV2>& p) {
    if (p)
      out << '(' << p->x << ',' << p->y << ')';
    else
      out << "none";
    out << ' ';
  };
  out << e.ownActive << ' ' << e.skillVo.get() << ' ' << e.targetData.get() << ' ' << e.nowSkiTarget << ' ';
  v(e.nowSkillForward);
  v(e.nowSkiPos);
  v(e.fxEndPos);
  v(e.startPos);
  out << e.createFrame << ' ' << e.takeFrame << ' ' << e.endFrame << ' ' << e.frameDis << ' ' << e.skiEffectVo << ' '
      << e.needFrame << ' ' << e.guaiWanFrame << ' ' << e.unitWorking << e.ifFengNu << e.ifQiangGuanZiJi
      << e.keYiChuFaBeiDong << e.ifHaveKill << " '" << e.remSoundName << "' " << e.remberTargets.size() << ' '
      << e.battleControl;
  return out.str();
}

TEST_F(SkillCentreTest, AnExecutionMadeOnTheMemoryOfADroppedOneIsNew) {
  const SkillPuTongServer fresh;
  auto used = skills().GetSkiUnitByEffectType(1);
  used->Create(caster.get(), normal().targetData, normal().boundSkiVo, &Row(602, "1|1|0|0"), 7, true, control);
  used->TakeTheSkillEffect();
  used->ifHaveKill = true;
  used->remSoundName = "hit";
  *used->fxEndPos = BattleV2(4, 5);
  ASSERT_EQ(used->remberTargets, (std::vector<BaseActive*>{enemyA.get()}));
  // Proves the used execution really differs from a fresh one; otherwise the equality check
  // further down would pass even if nothing were reset.
  ASSERT_NE(FieldsOf(*used), FieldsOf(fresh));
  // Someone may still hold the old execution's vectors; the new one must not share them.
  const std::shared_ptr<BattleV2> heldPos = used->nowSkiPos;
  // Kept only to compare addresses; it is not dereferenced once the execution is dropped.
  const BaseSkillExecute* memory = used.get();
  skills().GetAllSkillExecuteUnit().clear();
  used.reset();

  const auto again = skills().GetSkiUnitByEffectType(1);
  EXPECT_EQ(again.get(), memory);
  EXPECT_EQ(FieldsOf(*again), FieldsOf(fresh));
  EXPECT_NE(again->nowSkiPos, heldPos);
  EXPECT_NE(dynamic_cast<SkillPuTongServer*>(again.get()), nullptr);
}

TEST_F(SkillCentreTest, ALockMadeOnTheMemoryOfADroppedOneIsNew) {
  auto used = SkiLockTargetData::New();
  used->ifOK = used->ifAOE = true;
  used->keyActor = enemyA.get();
  used->keyTagPos->x = 3;
  used->keyTagFow = BattleV2::New(1, 0);
  const SkiLockTargetData* memory = used.get();
  // The old lock has to be released before the next New, or its memory could not be handed out
  // again.
  used.reset();
  const auto again = SkiLockTargetData::New();
  EXPECT_EQ(again.get(), memory);
  EXPECT_FALSE(again->ifOK);
  EXPECT_FALSE(again->ifAOE);
  EXPECT_EQ(again->keyActor, nullptr);
  // A new lock's point is (101, 0), not the origin, and its forward is (0, 0) even though the
  // dropped lock had been given another vector.
  EXPECT_EQ(std::make_pair(again->keyTagPos->x, again->keyTagPos->y), std::make_pair(101.0f, 0.0f));
  EXPECT_EQ(std::make_pair(again->keyTagFow->x, again->keyTagFow->y), std::make_pair(0.0f, 0.0f));
}

// Two hits on the same enemy leave two entries. The third has no key actor and adds none, yet it
// raises the hit count to 3 and notices that the remembered enemy is now dying, so the kill is set
// by a hit that reached nobody.
TEST_F(SkillCentreTest, HitsAreRememberedWithDuplicatesAndAKillIsSeenOnAnyOfThem) {
  auto probe = Probe("hits", 100, nullptr);
  probe->skiEffectVo = &Row(602, "1|1|0|0");
  probe->targetData->keyActor = enemyA.get();
  probe->keYiChuFaBeiDong = true;
  probe->TakeTheSkillEffect();
  probe->TakeTheSkillEffect();
  EXPECT_EQ(probe->remberTargets, (std::vector<BaseActive*>{enemyA.get(), enemyA.get()}));
  EXPECT_FALSE(probe->ifHaveKill);
  // A hit that finds nobody still counts.
  probe->targetData->keyActor = nullptr;
  enemyA->stateVo->state = StateDefine::DYING;
  probe->TakeTheSkillEffect();
  EXPECT_EQ(probe->remberTargets.size(), 2u);
  EXPECT_TRUE(probe->ifHaveKill);
  EXPECT_EQ(normal().boundSkiVo->nowUnitHadTakeTime, 3);
}

TEST_F(SkillCentreTest, AnExecutionEndsOnceAndAFailedLockIsDroppedByTheNextWalk) {
  auto probe = Probe("once", 100, nullptr);
  normal().boundSkiVo->allDmgInThisUnit = 70;
  probe->OnDestroy();
  probe->OnDestroy();
  // The first OnDestroy moves the 70 into the game's total; a second transfer would make it 140.
  EXPECT_EQ(normal().boundSkiVo->allDmgInThisGame, 70);
  EXPECT_EQ(probe->endFrame, 0);
  skills().GetAllSkillExecuteUnit().clear();

  Row(603, "1|1|0|0", {}, 0, 5).targetType = S::JudgeTarget_MinDisEnemy;
  skills().CreateSkillByExcEftId(caster.get(), nullptr, normal().boundSkiVo, normal().boundSkiVo, 603);
  // A cast whose lock fails still enters the list, with no owner and endFrame 0. Any later frame
  // is past 0, so the step at 9 removes it.
  ASSERT_EQ(LiveOf(603), 1u);
  const auto& failed = skills().GetAllSkillExecuteUnit()[0];
  EXPECT_EQ(failed->ownActive, nullptr);
  EXPECT_EQ(failed->endFrame, 0);
  skills().UpdateFrameScene(9);
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
}

}  // namespace
}  // namespace Veyrun
