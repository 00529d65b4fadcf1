// The two domains (codes 19 and 21) through the real centre: which enemies they mark and in
// what order, when marks go, the ticking domain's row and the passive it drives.

#include <gtest/gtest.h>

#include <vector>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/area/SkillLingYuServer.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

// A caster of camp 1 in cell (2, 2); enemies of camp 2 in cells (2, 3) and (3, 2), 100
// fortieths from it, and (2, 6), 400 away; domains of radius 150.
class DomainExecutionsTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 2, 2});
    other = Fighter({1, 5, 100, 0, 0});
    e1 = Fighter({2, 2, 100, 3, 2});
    e2 = Fighter({2, 3, 100, 2, 3});
    e3 = Fighter({2, 4, 100, 6, 2});
    skill = std::make_shared<BattleSkillVo>(SkillRow(50001));
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, [this](BaseSkillExecute* unit) {
      hits.push_back({skills().nowFrame, unit->skiEffectVo->id, unit->targetData->keyActor});
    });
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, nullptr);
    SkillTest::TearDown();
  }
  StaticEffectVo& Domain(int32_t id, int32_t code, int32_t radius, int32_t allTime, int32_t shuaXin = 0) {
    StaticEffectVo& row = Row(id, "", {}, 7, allTime);
    row.eftType = code;
    row.findTargetDis = radius;
    row.shuaXinTime = shuaXin;
    return row;
  }
  // A domain of `owner` made at frame `c`, allowed to trigger passives or not; the judge's lock
  // is a failed one, which a domain never reads.
  std::shared_ptr<SkillLingYuServer> Raise(BaseActive& owner, const StaticEffectVo& row, int64_t c,
                                           bool passives = true) {
    skills().nowFrame = c;
    centre()->nowFrame = c;
    auto lock = std::make_shared<SkiLockTargetData>();
    // Its first step may launch further executions after it.
    const size_t at = skills().GetAllSkillExecuteUnit().size();
    if (passives)
      skills().CreateSkillByEftIdWhenMainTake(&owner, lock, skill, skill, row.id);
    else
      skills().CreateSkillByExcEftId(&owner, lock, skill, skill, row.id);
    return std::dynamic_pointer_cast<SkillLingYuServer>(skills().GetAllSkillExecuteUnit().at(at));
  }
  void Step(int64_t f) {
    centre()->nowFrame = f;
    skills().UpdateFrameScene(f);
  }
  static void MoveTo(BaseActive& a, float x, float y) {
    a.stateVo->nowPosV2->x = x;
    a.stateVo->nowPosV2->y = y;
  }
  bool Live(const std::shared_ptr<SkillLingYuServer>& unit) {
    for (const auto& u : skills().GetAllSkillExecuteUnit())
      if (u == unit) return true;
    return false;
  }
  // An extra row: a plain hit on its lock's actor.
  void PlainRow(int32_t id) { Row(id, "", {}, 0, 0).targetType = S::JudgeTarget_MoRen; }

  struct Hit {
    int64_t frame;
    int32_t row;
    BaseActive* target;
  };
  std::shared_ptr<ProbeFighter> caster, other, e1, e2, e3;
  std::shared_ptr<BattleSkillVo> skill;
  std::vector<Hit> hits;
};

using Marks = std::vector<BaseActive*>;

TEST_F(DomainExecutionsTest, ADomainMarksTheEnemiesInsideInTheBattlesOrderAndMovesWithItsCaster) {
  auto domain = Raise(*caster, Domain(700, S::Execute_WangZheLingYu, 150, 10), 10);
  ASSERT_NE(domain, nullptr);
  // Marked by the first step, in the creation call; the far enemy and the ally are not.
  EXPECT_EQ(domain->allBJTargets, (Marks{e1.get(), e2.get()}));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, caster.get());
  EXPECT_EQ(e3->stateVo->WZLYFromActor, nullptr);
  EXPECT_EQ(other->stateVo->WZLYFromActor, nullptr);
  EXPECT_EQ(domain->targetData->keyActor, caster.get());
  EXPECT_FLOAT_EQ(domain->targetData->keyTagPos->x, 101);
  EXPECT_EQ(domain->lingyuRadiu, 150);
  // The caster walks next to the far enemy: e1 and e2 leave, e3 comes in.
  MoveTo(*caster, e3->stateVo->nowPosV2->x, e3->stateVo->nowPosV2->y - 2.5f);
  Step(11);
  EXPECT_EQ(domain->allBJTargets, (Marks{e3.get()}));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, nullptr);
  // Code 19 applies no row.
  EXPECT_TRUE(hits.empty());
}

TEST_F(DomainExecutionsTest, LeavingUnmarksAndComingBackAppends) {
  auto domain = Raise(*caster, Domain(701, S::Execute_WangZheLingYu, 150, 10), 10);
  const BattleV2 home = *e1->stateVo->nowPosV2;
  MoveTo(*e1, 20, 20);
  Step(11);
  EXPECT_EQ(domain->allBJTargets, (Marks{e2.get()}));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, nullptr);
  MoveTo(*e1, home.x, home.y);
  Step(12);
  EXPECT_EQ(domain->allBJTargets, (Marks{e2.get(), e1.get()}));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, caster.get());
}

TEST_F(DomainExecutionsTest, AnotherDomainsMarkStaysUntilThatDomainEnds) {
  // The other caster's domain, first, over e1 only; then ours over e1 and e2.
  MoveTo(*other, e1->stateVo->nowPosV2->x + 1, e1->stateVo->nowPosV2->y);
  auto first = Raise(*other, Domain(702, S::Execute_WangZheLingYu, 50, 3), 10);
  auto ours = Raise(*caster, Domain(703, S::Execute_WangZheLingYu, 150, 20), 10);
  EXPECT_EQ(first->allBJTargets, (Marks{e1.get()}));
  EXPECT_EQ(ours->allBJTargets, (Marks{e2.get()}));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, other.get());
  // The other ends at 13, unmarking e1, which ours then takes on 14.
  for (int64_t f = 11; f <= 13; ++f) Step(f);
  EXPECT_FALSE(Live(first));
  EXPECT_EQ(e1->stateVo->WZLYFromActor, nullptr);
  Step(14);
  EXPECT_EQ(ours->allBJTargets, (Marks{e2.get(), e1.get()}));
  // A mark of the other kind is another field: both kinds can mark the same enemy.
  Raise(*other, Domain(704, S::Execute_WYLZLY, 500, 20, 100), 15);
  EXPECT_EQ(e1->stateVo->WYLZLYFromActor, other.get());
  EXPECT_EQ(e1->stateVo->WZLYFromActor, caster.get());
}

TEST_F(DomainExecutionsTest, AMarkOutsideIsClearedByBattleIndexNotByFighter) {
  // A fighter that shares the caster's battle index raises a domain over e3 only.
  auto twin = Fighter({1, 1, 100, 6, 3});
  auto theirs = Raise(*twin, Domain(710, S::Execute_WangZheLingYu, 150, 20), 10);
  EXPECT_EQ(e3->stateVo->WZLYFromActor, twin.get());
  // Ours sees e3 outside with a mark of its own index: the mark goes, though e3 was never ours.
  auto ours = Raise(*caster, Domain(711, S::Execute_WangZheLingYu, 150, 20), 10);
  EXPECT_EQ(e3->stateVo->WZLYFromActor, nullptr);
  EXPECT_EQ(ours->allBJTargets, (Marks{e1.get(), e2.get()}));
  // Each domain clears the other's marks every frame and marks them again: the lists grow.
  Step(11);
  EXPECT_EQ(theirs->allBJTargets, (Marks{e3.get(), e3.get()}));
  EXPECT_EQ(ours->allBJTargets, (Marks{e1.get(), e2.get(), e1.get(), e2.get()}));
  EXPECT_EQ(e3->stateVo->WZLYFromActor, nullptr);
  EXPECT_EQ(e1->stateVo->WZLYFromActor, caster.get());
}

TEST_F(DomainExecutionsTest, InvisibleOrDeadEnemiesInsideKeepTheirMarksUntilTheEnd) {
  auto domain = Raise(*caster, Domain(705, S::Execute_WangZheLingYu, 150, 3), 10);
  e1->stateVo->SetYinShenState(true);
  e2->stateVo->state = StateDefine::DYING;
  // Both are skipped now, even once outside.
  MoveTo(*e1, 20, 20);
  MoveTo(*e2, 20, 20);
  Step(11);
  EXPECT_EQ(domain->allBJTargets, (Marks{e1.get(), e2.get()}));
  EXPECT_EQ(e2->stateVo->WZLYFromActor, caster.get());
  // Whoever comes in is appended; the domain goes at its end and takes all its marks along.
  MoveTo(*e3, caster->stateVo->nowPosV2->x, caster->stateVo->nowPosV2->y);
  Step(12);
  EXPECT_EQ(domain->allBJTargets, (Marks{e1.get(), e2.get(), e3.get()}));
  Step(13);
  EXPECT_TRUE(domain->allBJTargets.empty());
  EXPECT_FALSE(Live(domain));
  for (auto* e : {e1.get(), e2.get(), e3.get()}) EXPECT_EQ(e->stateVo->WZLYFromActor, nullptr);
}

TEST_F(DomainExecutionsTest, TheEndFrameItselfStillMarksAndTicks) {
  // Ticks every 3 frames from the creation frame 10 to the end frame 13.
  auto domain = Raise(*caster, Domain(706, S::Execute_WYLZLY, 150, 3, 3), 10);
  // An execution stepped after the domain sees the marks of each frame before the domain ends.
  auto watcher = std::make_shared<ProbeExecution>();
  watcher->endFrame = 100;
  std::vector<int64_t> e3Marked;
  watcher->onFrame = [&](ProbeExecution&, int64_t f) {
    if (e3->stateVo->WYLZLYFromActor == caster.get()) e3Marked.push_back(f);
  };
  skills().GetAllSkillExecuteUnit().push_back(watcher);
  Step(11);
  Step(12);
  MoveTo(*e3, caster->stateVo->nowPosV2->x, caster->stateVo->nowPosV2->y);
  Step(13);
  EXPECT_EQ(e3Marked, (std::vector<int64_t>{13}));
  EXPECT_FALSE(Live(domain));
  EXPECT_EQ(e3->stateVo->WYLZLYFromActor, nullptr);
  std::vector<int64_t> frames;
  for (const Hit& h : hits) frames.push_back(h.frame);
  EXPECT_EQ(frames, (std::vector<int64_t>{10, 13}));
  skills().GetAllSkillExecuteUnit().clear();
}

TEST_F(DomainExecutionsTest, AtBattleEndTheMarksStay) {
  Raise(*caster, Domain(712, S::Execute_WangZheLingYu, 150, 30), 10);
  skills().WhenBattleEnd();
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  EXPECT_EQ(e1->stateVo->WZLYFromActor, caster.get());
  EXPECT_EQ(e2->stateVo->WZLYFromActor, caster.get());
}

TEST_F(DomainExecutionsTest, ADomainEndsWithItsCastersLifeAndMarksOnlyTheExactPointAtRadiusZero) {
  MoveTo(*e2, caster->stateVo->nowPosV2->x, caster->stateVo->nowPosV2->y);
  auto domain = Raise(*caster, Domain(707, S::Execute_WangZheLingYu, 0, 30), 10);
  EXPECT_EQ(domain->allBJTargets, (Marks{e2.get()}));
  caster->battleRoleVo->hp = 0;
  Step(11);
  EXPECT_FALSE(Live(domain));
  EXPECT_EQ(e2->stateVo->WZLYFromActor, nullptr);
}

TEST_F(DomainExecutionsTest, TheTickingDomainWithoutPassivesTicksButNeverMarks) {
  auto p = AddPassive(*caster->battleRoleVo, PasSkiEftDefine::WhenWYLYEnemyLoseHpTakeEftId, {10, 0, 720}, skill);
  caster->stateVo->beiDong1181 = p;
  caster->stateVo->beiDong1181Value = 10;
  PlainRow(720);
  e1->stateVo->WYLY_LostHpPfbCeng = 50;
  auto domain = Raise(*caster, Domain(708, S::Execute_WYLZLY, 150, 4, 2), 10, false);
  for (int64_t f = 11; f <= 14; ++f) Step(f);
  std::vector<int64_t> frames;
  for (const Hit& h : hits) {
    EXPECT_EQ(h.row, 708);
    frames.push_back(h.frame);
  }
  EXPECT_EQ(frames, (std::vector<int64_t>{10, 12, 14}));
  EXPECT_TRUE(domain->allBJTargets.empty());
  EXPECT_EQ(e1->stateVo->WYLZLYFromActor, nullptr);
  EXPECT_EQ(e1->stateVo->WYLY_LostHpPfbCeng, 50);
}

TEST_F(DomainExecutionsTest, ThePassiveTakesTheFirstMarkedEnemyOverItsThresholdThenWaitsItsCoolDown) {
  // Threshold 10, cool-down 3 frames, extra row 721 (a plain hit on its lock's actor).
  auto p = AddPassive(*caster->battleRoleVo, PasSkiEftDefine::WhenWYLYEnemyLoseHpTakeEftId, {10, 3, 721}, skill);
  caster->stateVo->beiDong1181 = p;
  caster->stateVo->beiDong1181Value = 10;
  caster->stateVo->beiDong1181CD = 3;
  PlainRow(721);
  // Marked in the order e1, e2; both over the threshold, e2 more so.
  e1->stateVo->WYLY_LostHpPfbCeng = 15;
  e2->stateVo->WYLY_LostHpPfbCeng = 40;
  auto domain = Raise(*caster, Domain(709, S::Execute_WYLZLY, 150, 20, 100), 10);
  ASSERT_EQ(domain->allBJTargets, (Marks{e1.get(), e2.get()}));
  for (int64_t f = 11; f <= 20; ++f) Step(f);
  std::vector<std::pair<int64_t, BaseActive*>> extras;
  for (const Hit& h : hits)
    if (h.row == 721) extras.push_back({h.frame, h.target});
  // 10: e1 (15 → 5); 13: e2, the first still over (40 → 30); 16: e2 (→ 20); 19: e2 (→ 10).
  const std::vector<std::pair<int64_t, BaseActive*>> expected = {
      {10, e1.get()}, {13, e2.get()}, {16, e2.get()}, {19, e2.get()}};
  EXPECT_EQ(extras, expected);
  EXPECT_EQ(e1->stateVo->WYLY_LostHpPfbCeng, 5);
  EXPECT_EQ(e2->stateVo->WYLY_LostHpPfbCeng, 10);
  EXPECT_EQ(p->oldTakeEftTime, 19);
}

}  // namespace
}  // namespace Veyrun
