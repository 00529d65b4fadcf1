// The projectile and flight executions (codes 2, 3, 5, 9 and 12) through the real centre: their
// lengths in frames, where each hit lands, the default speed they write into the shared row and
// the projectile's trace line.

#include <gtest/gtest.h>

#include <cmath>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/flight/SkillYanShiHuoJianServer.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

struct Hit {
  int64_t frame;
  float x, y;
  float fx, fy;  // the forward at the hit
};

// A caster of camp 1 at (2, 1) and an enemy at (2, 3); locks point up (0, 1) at (2, 3).
class FlightExecutionsTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 1, 2}, {SkillRow(10001)});
    enemy = Fighter({2, 2, 100, 3, 2});
    skill = std::make_shared<BattleSkillVo>(SkillRow(10002));
    Place(*caster, 2, 1);
    Place(*enemy, 2, 3);
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, [this](BaseSkillExecute* unit) {
      hits.push_back({skills().nowFrame, unit->nowSkiPos->x, unit->nowSkiPos->y, unit->nowSkillForward->x,
                      unit->nowSkillForward->y});
    });
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, nullptr);
    SkillTest::TearDown();
  }
  static void Place(BaseActive& a, float x, float y) {
    a.stateVo->nowPosV2->x = x;
    a.stateVo->nowPosV2->y = y;
  }
  StaticEffectVo& Flight(int32_t id, int32_t code, int32_t maxDis, int32_t speed, int32_t yanChi = 0) {
    StaticEffectVo& row = Row(id, "", {}, yanChi, 0);
    row.eftType = code;
    row.targetType = S::JudgeTarget_MoRen;
    row.maxFlightDis = maxDis;
    row.flySpeed = speed;
    return row;
  }
  // Created at frame `c` by a fighter (first step at once), then stepped by the centre from the
  // next frame until it is gone.
  std::shared_ptr<BaseSkillExecute> Cast(int32_t id, int64_t c, BaseActive* target = nullptr) {
    skills().nowFrame = c;
    skills().CreateSkillByExcEftId(caster.get(), Lock(target ? target : enemy.get()), skill, skill, id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    for (int64_t f = c + 1; f < c + 40 && !skills().GetAllSkillExecuteUnit().empty(); ++f) skills().UpdateFrameScene(f);
    return unit;
  }
  std::vector<int64_t> HitFrames() const {
    std::vector<int64_t> frames;
    for (const Hit& h : hits) frames.push_back(h.frame);
    return frames;
  }

  std::shared_ptr<ProbeFighter> caster, enemy;
  std::shared_ptr<BattleSkillVo> skill;
  std::vector<Hit> hits;
};

TEST_F(FlightExecutionsTest, AStraightFlightHitsEveryFrameFromAheadOfTheCasterToItsEnd) {
  struct Case {
    int32_t maxDis;
    int32_t needFrame;
  };
  // 60 / 30 + 0.99 = 2.99; 61 gives 3; 1 gives 1.
  int32_t id = 700;
  for (const Case& c : {Case{60, 2}, Case{61, 3}, Case{1, 1}}) {
    SCOPED_TRACE(c.maxDis);
    hits.clear();
    auto unit = Cast(Flight(++id, S::Execute_ZhiFei, c.maxDis, 30).id, 10);
    EXPECT_EQ(unit->needFrame, c.needFrame);
    std::vector<int64_t> frames;
    for (int64_t f = 10; f <= 10 + c.needFrame; ++f) frames.push_back(f);
    EXPECT_EQ(HitFrames(), frames);
    // Half a unit ahead of the caster, then needFrame × 30 fortieths along the forward.
    ASSERT_FALSE(hits.empty());
    EXPECT_FLOAT_EQ(hits.front().y, 1.5f);
    EXPECT_FLOAT_EQ(hits.back().y, 1.5f + static_cast<float>(c.needFrame) * 30 * 0.025f);
    EXPECT_FLOAT_EQ(hits.back().x, 2.0f);
  }
  hits.clear();
  Cast(Flight(710, S::Execute_ZhiFei, 60, 30).id, 10);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_FLOAT_EQ(hits[1].y, 2.25f);
}

TEST_F(FlightExecutionsTest, TheFlightFromTheLockPointStartsHalfAUnitBehindIt) {
  auto unit = Cast(Flight(720, S::Execute_ShunFaZhiFei, 60, 30).id, 4);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits.front().frame, 4);
  EXPECT_FLOAT_EQ(hits.front().y, 2.5f);
  EXPECT_FLOAT_EQ(hits.back().y, 4.0f);
  EXPECT_EQ(unit->frameDis, 30);
}

TEST_F(FlightExecutionsTest, TheBoomerangTurnsOnItsMiddleFrameBeforeThatFramesHit) {
  // 2 × trunc(100 / 30) = 6 frames; at speed 30 its end point is 6 × 30 / 2 fortieths ahead.
  auto unit = Cast(Flight(730, S::Execute_HuiXuanBiao, 100, 30).id, 20);
  EXPECT_EQ(unit->needFrame, 6);
  EXPECT_EQ(unit->guaiWanFrame, 23);
  ASSERT_EQ(hits.size(), 7u);
  const float ts[] = {0, 1.0f / 3, 2.0f / 3, 1, 2.0f / 3, 1.0f / 3, 0};
  for (size_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(hits[k].frame, 20 + static_cast<int64_t>(k));
    EXPECT_NEAR(hits[k].y, 1.5f + ts[k] * 2.25f, 1e-6f);
    EXPECT_EQ(hits[k].fy, k < 3 ? 1.0f : -1.0f);
  }
}

TEST_F(FlightExecutionsTest, ABoomerangOfNoFramesHitsOnceAtTheUndefinedPointAndKeepsItsRowsSpeed) {
  // 20 / 30 truncates to 0: the one hit's fraction is 0 / 0.
  auto unit = Cast(Flight(740, S::Execute_HuiXuanBiao, 20, 30).id, 5);
  EXPECT_EQ(unit->needFrame, 0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].frame, 5);
  EXPECT_TRUE(std::isnan(hits[0].y));
  // A boomerang row without speed stays without it and flies 0 frames.
  hits.clear();
  const StaticEffectVo& still = Flight(741, S::Execute_HuiXuanBiao, 100, 0);
  EXPECT_EQ(Cast(still.id, 5)->needFrame, 0);
  EXPECT_EQ(still.flySpeed, 0);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(FlightExecutionsTest, TheProjectileHitsWhenItArrivesAndWritesItsTraceLine) {
  // A distance of 100 fortieths at speed 30 from frame 10: trunc(100 / 30 + 0.99) = 4.
  enemy->stateVo->nowPosV2->y = 3.5f;
  centre()->surplusFrame = 1790;
  Cast(Flight(750, S::Execute_ZiDan, 2000, 30).id, 10);
  EXPECT_EQ(TraceCount("1790 needFrame:4 takeFrame:14 endFrame:14\n"), 1u);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].frame, 14);
  // It lands where the caster stands on that frame.
  EXPECT_FLOAT_EQ(hits[0].y, 1.0f);
}

TEST_F(FlightExecutionsTest, AProjectileOntoItsOwnPointHitsOnItsCreationFrame) {
  auto twin = Fighter({2, 3, 100, 1, 2});
  Place(*twin, 2, 1);
  Cast(Flight(751, S::Execute_ZiDan, 2000, 30).id, 8, twin.get());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].frame, 8);
  EXPECT_FLOAT_EQ(hits[0].x, 2.0f);
  EXPECT_FLOAT_EQ(hits[0].y, 1.0f);
}

TEST_F(FlightExecutionsTest, RowsWithoutSpeedGetTheDefaultInTheSharedRow) {
  for (int32_t code : {S::Execute_ZiDan, S::Execute_ZhiFei, S::Execute_ShunFaZhiFei, S::Execute_YanShiHuoJian}) {
    SCOPED_TRACE(code);
    const StaticEffectVo& row = Flight(760 + code, code, 60, 0);
    auto unit = Cast(row.id, 3);
    EXPECT_EQ(row.flySpeed, 30);
    // Code 2 measures 2 units (80 fortieths) to the enemy at the default speed: 3 frames.
    EXPECT_EQ(unit->needFrame, code == S::Execute_ZiDan ? 3 : 2);
  }
}

TEST_F(FlightExecutionsTest, AProjectileLockedOnAPointWithoutActorIsInertAndLoggedOncePerRow) {
  const StaticEffectVo& row = Flight(770, S::Execute_ZiDan, 2000, 0);
  Engine::LogRecorder log;
  for (int k = 0; k < 2; ++k) {
    skills().nowFrame = 3;
    skills().CreateSkillByExcEftId(caster.get(), Lock(nullptr), skill, skill, row.id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    EXPECT_EQ(unit->ownActive, nullptr);
    EXPECT_EQ(unit->endFrame, 0);
    skills().UpdateFrameScene(3);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  }
  EXPECT_TRUE(hits.empty());
  // The steps before the actor is needed have run.
  EXPECT_EQ(row.flySpeed, 30);
  EXPECT_EQ(log.Count("row 770 locks no actor"), 1u);
}

class Rocket final : public SkillYanShiHuoJianServer {
 public:
  void TianJiaJiBenTeXiao() override { starts.push_back(battleControl->battleSkiUnitCenter->nowFrame); }
  std::vector<int64_t> starts;
};

TEST_F(FlightExecutionsTest, TheDelayedRocketFliesAfterItsDelayOnlyWhileTheCasterChannels) {
  BattleSkiUnitCenter::RegisterViewExecution(S::Execute_YanShiHuoJian,
                                             [] { return std::shared_ptr<BaseSkillExecute>(new Rocket); });
  control->battleModel->ifHavePfb = true;
  caster->stateVo->nowForward->x = 1;
  caster->stateVo->nowForward->y = 0;
  // No delay: the start effect on the creation frame, hits from the next, along the facing.
  auto unit = std::dynamic_pointer_cast<Rocket>(Cast(Flight(780, S::Execute_YanShiHuoJian, 60, 30).id, 10));
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->starts, (std::vector<int64_t>{10}));
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{11, 12}));
  EXPECT_FLOAT_EQ(hits.back().x, 2.5f + 1.5f);
  EXPECT_EQ(unit->targetData->keyTagPos->x, 101);

  // A delay with a caster that does not channel: over on the creation frame, nothing shown.
  hits.clear();
  caster->stateVo->state = StateDefine::NONE;
  unit = std::dynamic_pointer_cast<Rocket>(Cast(Flight(781, S::Execute_YanShiHuoJian, 60, 30, 3).id, 10));
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(unit->starts.empty());

  // Channelling through the delay: shown at its end, then needFrame hits.
  caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
  unit = std::dynamic_pointer_cast<Rocket>(Cast(Flight(782, S::Execute_YanShiHuoJian, 60, 30, 3).id, 10));
  EXPECT_EQ(unit->starts, (std::vector<int64_t>{13}));
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{14, 15}));
  BattleSkiUnitCenter::RegisterViewExecution(S::Execute_YanShiHuoJian, nullptr);
  control->battleModel->ifHavePfb = false;
}

TEST_F(FlightExecutionsTest, FlightsMadeDuringTheStepHitTwiceOnTheirFirstFrameAndTheProjectileOnce) {
  const int32_t rows[][2] = {{790, S::Execute_ZhiJie},
                             {791, S::Execute_ZhiFei},
                             {792, S::Execute_ShunFaZhiFei},
                             {793, S::Execute_HuiXuanBiao},
                             {794, S::Execute_ZiDan}};
  auto twin = Fighter({2, 3, 100, 1, 2});
  Place(*twin, 2, 1);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    StaticEffectVo& row = Flight(r[0], r[1], 100, 30);
    row.eftAllTime = 5;
    hits.clear();
    auto source = std::make_shared<ProbeExecution>();
    source->endFrame = 100;
    bool made = false;
    source->onFrame = [&](ProbeExecution&, int64_t) {
      if (made) return;
      made = true;
      // The projectile's target stands on the caster: it arrives at once.
      skills().CreateSkillByExcEftId(caster.get(), Lock(twin.get()), skill, skill, r[0]);
    };
    skills().GetAllSkillExecuteUnit().clear();
    skills().GetAllSkillExecuteUnit().push_back(source);
    skills().UpdateFrameScene(7);
    // The projectile's hit ends it; the others step again when the walk reaches them.
    const size_t expected = r[1] == S::Execute_ZiDan ? 1 : 2;
    EXPECT_EQ(HitFrames(), std::vector<int64_t>(expected, 7));
  }
  skills().GetAllSkillExecuteUnit().clear();
}

}  // namespace
}  // namespace Veyrun
