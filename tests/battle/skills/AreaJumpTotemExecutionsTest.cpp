// The area, rocket, mortar, jump, three-strike and totem executions (codes 6, 15, 16, 8, 14 and
// 23) through the real centre: on which frames each hits and in what order its steps run, what
// the jump does to its caster, and what a totem of an ultimate sets off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/skills/executions/channel/SkillLongWangServer.h"
#include "battle/skills/executions/flight/SkillPaoJiPaoServer.h"
#include "battle/space/BatTool.h"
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
  const BaseSkillExecute* unit;
  BaseActive* target;  // the lock's key actor at the hit
  int32_t strike;      // the caster's xueShiDaoShu at the hit
  int32_t jumps;       // the skill's longWangLianJi at the hit
};

// What the start-effect hook of a shown execution and the passive and hit slots saw, in order.
std::vector<std::string>* steps = nullptr;

template <class Server>
class Shown final : public Server {
 public:
  void TianJiaJiBenTeXiao() override {
    if (steps) steps->push_back("start");
  }
};

// A caster of camp 1 in cell (2, 1), channelling; enemies of camp 2 in cells (2, 5) and (3, 5),
// 100 fortieths apart, and one far away in (0, 7).
class AreaJumpTotemExecutionsTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 1, 2});
    near1 = Fighter({2, 2, 100, 5, 2});
    near2 = Fighter({2, 3, 100, 5, 3});
    far = Fighter({2, 4, 100, 7, 0});
    skill = std::make_shared<BattleSkillVo>(SkillRow(10002));
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, [this](BaseSkillExecute* unit) {
      hits.push_back({skills().nowFrame, unit, unit->targetData->keyActor, caster->stateVo->xueShiDaoShu,
                      unit->skillVo->longWangLianJi});
      log.push_back("hit");
    });
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::ZhiXingJiNengKaiShiShiBeiDong,
                       [this](BaseSkillExecute*) { log.push_back("passives"); });
    steps = &log;
  }
  void TearDown() override {
    steps = nullptr;
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, nullptr);
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::ZhiXingJiNengKaiShiShiBeiDong, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTakeEffect::MakeGetEftTargets, nullptr);
    SkillTest::TearDown();
  }
  StaticEffectVo& Timed(int32_t id, int32_t code, int32_t yanChi, int32_t shuaXin, int32_t allTime,
                        int32_t speed = 30) {
    StaticEffectVo& row = Row(id, "", {}, yanChi, allTime);
    row.eftType = code;
    row.targetType = S::JudgeTarget_MoRen;
    row.shuaXinTime = shuaXin;
    row.flySpeed = speed;
    row.findTargetDis = 150;
    return row;
  }
  // A lock on `actor` (none: a point only) at the point `at`.
  static std::shared_ptr<SkiLockTargetData> Lock(BaseActive* actor, const BattleV2& at) {
    auto lock = std::make_shared<SkiLockTargetData>();
    lock->ifOK = true;
    lock->keyActor = actor;
    *lock->keyTagPos = at;
    lock->keyTagFow->x = 0;
    lock->keyTagFow->y = 1;
    return lock;
  }
  std::shared_ptr<SkiLockTargetData> Lock(BaseActive* actor) { return Lock(actor, *actor->stateVo->nowPosV2); }
  void Step(int64_t f) {
    centre()->nowFrame = f;
    skills().UpdateFrameScene(f);
  }
  // Created at frame `c` by a fighter (first step at once); the centre then steps frames up to
  // `last` or until nothing runs, calling `before` ahead of each frame.
  std::shared_ptr<BaseSkillExecute> Cast(int32_t id, int64_t c, std::shared_ptr<SkiLockTargetData> lock,
                                         int64_t last = 60, const std::function<void(int64_t)>& before = nullptr) {
    centre()->nowFrame = c;
    skills().nowFrame = c;
    skills().CreateSkillByExcEftId(caster.get(), std::move(lock), skill, skill, id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    for (int64_t f = c + 1; f <= last && !skills().GetAllSkillExecuteUnit().empty(); ++f) {
      if (before) before(f);
      Step(f);
    }
    return unit;
  }
  std::vector<int64_t> HitFrames() const {
    std::vector<int64_t> frames;
    for (const Hit& h : hits) frames.push_back(h.frame);
    return frames;
  }
  static std::vector<int64_t> Range(int64_t from, int64_t to, int64_t every = 1) {
    std::vector<int64_t> frames;
    for (int64_t f = from; f <= to; f += every) frames.push_back(f);
    return frames;
  }
  template <class Server>
  void ShowAs(int32_t code) {
    BattleSkiUnitCenter::RegisterViewExecution(code,
                                               [] { return std::shared_ptr<BaseSkillExecute>(new Shown<Server>); });
    control->battleModel->ifHavePfb = true;
  }
  void Unshow(int32_t code) {
    BattleSkiUnitCenter::RegisterViewExecution(code, nullptr);
    control->battleModel->ifHavePfb = false;
  }

  std::shared_ptr<ProbeFighter> caster, near1, near2, far;
  std::shared_ptr<BattleSkillVo> skill;
  std::vector<Hit> hits;
  std::vector<std::string> log;
};

TEST_F(AreaJumpTotemExecutionsTest, ThePlacedAreaTicksFromItsDelayToItsEndWhateverItsCasterDoes) {
  struct Case {
    int32_t shuaXin;
    std::vector<int64_t> frames;
  };
  // Created at 10 with a delay of 2 and a life of 8 plus 3 extra channel frames: up to 21.
  caster->stateVo->GetExcYinDaoShiJian = 3;
  int32_t id = 600;
  for (const Case& c : {Case{0, Range(12, 21)}, Case{4, {12, 16, 20}}, Case{20, {12}}}) {
    SCOPED_TRACE(c.shuaXin);
    hits.clear();
    caster->stateVo->state = StateDefine::NONE;
    auto unit = Cast(Timed(++id, S::Execute_TuoShouBaoFengXue, 2, c.shuaXin, 8).id, 10, Lock(near1.get()));
    EXPECT_EQ(HitFrames(), c.frames);
    EXPECT_EQ(caster->stateVo->oldSkillEftTakeFrame, c.frames.back());
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  }
}

TEST_F(AreaJumpTotemExecutionsTest, EachKindTakesTheCastersExtraFramesItsOwnWay) {
  // 3 extra channel frames and 5 extra totem frames; created at 10 with a delay of 4 and a
  // life of 20, the rocket and the shell aimed 4 frames of flight away.
  caster->stateVo->GetExcYinDaoShiJian = 3;
  caster->stateVo->aDaiTuTengExcTimeFm = 5;
  struct Case {
    int32_t code;
    int64_t endFrame;
  };
  BattleV2 ahead = *caster->stateVo->nowPosV2;
  ahead.y += 2.5f;
  int32_t id = 690;
  // The jump last: it moves the caster.
  for (const Case& c :
       {Case{S::Execute_HuoJianBaoFengXue, 34}, Case{S::Execute_PaiJiPao, 18}, Case{S::Execute_TuoShouBaoFengXue, 33},
        Case{S::Execute_XueShiAOELianJi, 33}, Case{S::Execute_TuTengZhu, 38}, Case{S::Execute_LongWangLianDan, 33}}) {
    SCOPED_TRACE(c.code);
    skills().nowFrame = 10;
    skills().CreateSkillByExcEftId(caster.get(), Lock(near1.get(), ahead), skill, skill,
                                   Timed(++id, c.code, 4, 2, 20).id);
    EXPECT_EQ(skills().GetAllSkillExecuteUnit().back()->endFrame, c.endFrame);
  }
}

TEST_F(AreaJumpTotemExecutionsTest, TheRocketsAreaStartsOnItsArrivalAndOnTheCreationFrameAtTheCaster) {
  // 100 fortieths at the default speed 30: trunc(100 / 30 + 0.99) = 4 frames of flight.
  const StaticEffectVo& row = Timed(610, S::Execute_HuoJianBaoFengXue, 0, 3, 6, 0);
  BattleV2 ahead = *caster->stateVo->nowPosV2;
  ahead.y += 2.5f;
  auto unit = Cast(row.id, 10, Lock(near1.get(), ahead));
  EXPECT_EQ(row.flySpeed, 30);
  EXPECT_EQ(unit->needFrame, 4);
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{14, 17, 20}));
  // The area sits at the lock point and aims at no one.
  EXPECT_EQ(unit->nowSkiTarget, nullptr);
  EXPECT_FLOAT_EQ(unit->fxEndPos->y, ahead.y);

  // Aimed at the caster's own point: the first hit is part of the creation call.
  hits.clear();
  skills().nowFrame = 30;
  skills().CreateSkillByExcEftId(caster.get(), Lock(caster.get()), skill, skill, row.id);
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{30}));
}

TEST_F(AreaJumpTotemExecutionsTest, TheMortarTestsTheChannelOnItsFiringFrameThenStartsAndHitsInThatOrder) {
  ShowAs<SkillPaoJiPaoServer>(S::Execute_PaiJiPao);
  // No delay, no flight: all on the creation frame, within the creation call.
  const StaticEffectVo& now = Timed(620, S::Execute_PaiJiPao, 0, 0, 0, 0);
  skills().nowFrame = 10;
  skills().CreateSkillByExcEftId(caster.get(), Lock(caster.get()), skill, skill, now.id);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "passives", "hit"}));
  EXPECT_EQ(now.flySpeed, 30);

  struct Case {
    const char* name;
    int64_t channelFrom, channelTo;  // the caster channels on these frames only
    std::vector<std::string> log;
  };
  // A delay of 10 from frame 20: only frame 30 is tested, and the shell lands 4 frames later.
  const StaticEffectVo& later = Timed(621, S::Execute_PaiJiPao, 10, 0, 0, 30);
  BattleV2 ahead = *caster->stateVo->nowPosV2;
  ahead.y += 2.5f;
  for (const Case& c : {Case{"channelling only on the firing frame", 30, 30, {"start", "passives", "hit"}},
                        Case{"channelling until just before it", 0, 29, {}}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    hits.clear();
    auto unit = Cast(later.id, 20, Lock(near1.get(), ahead), 60, [&](int64_t f) {
      caster->stateVo->state = f >= c.channelFrom && f <= c.channelTo ? StateDefine::USESKILL_CONTINUE : 0;
    });
    EXPECT_EQ(log, c.log);
    if (!c.log.empty()) {
      EXPECT_EQ(HitFrames(), (std::vector<int64_t>{34}));
    } else {
      // Over on the firing frame.
      EXPECT_FALSE(unit->unitWorking);
    }
  }
  Unshow(S::Execute_PaiJiPao);
}

TEST_F(AreaJumpTotemExecutionsTest, TheJumpStrikesItsTargetThenBlinksToARandomEnemyNearTheFirst) {
  ShowAs<SkillLongWangServer>(S::Execute_LongWangLianDan);
  // A strike every 3 frames from 12 while created at 10 with a life of 12.
  const StaticEffectVo& row = Timed(630, S::Execute_LongWangLianDan, 2, 3, 12);
  std::vector<bool> hidden;
  auto unit = Cast(row.id, 10, Lock(near1.get()), 60, [&](int64_t) { hidden.push_back(caster->stateVo->ifYinShen()); });
  auto* jump = dynamic_cast<SkillLongWangServer*>(unit.get());
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->longWangLockTag, near1.get());
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{12, 15, 18, 21}));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].target, near1.get());
  // The damage formulas see one more jump at each strike.
  std::vector<int32_t> jumps;
  for (const Hit& h : hits) jumps.push_back(h.jumps);
  EXPECT_EQ(jumps, (std::vector<int32_t>{0, 1, 2, 3}));
  // Each jump after a strike drew among the two enemies near the first target; the far one
  // never counts.
  EXPECT_EQ(TraceCount("minTargets size:2 "), 4u);
  for (const Hit& h : hits) EXPECT_NE(h.target, far.get());
  // Hidden from creation to the end, and the counter back to 0 there.
  EXPECT_EQ(hidden, std::vector<bool>(hidden.size(), true));
  EXPECT_FALSE(caster->stateVo->ifYinShen());
  EXPECT_EQ(skill->longWangLianJi, 0);
  // The caster reappears on a free cell next to the one it last blinked onto, and stops
  // channelling.
  const BattleV2& cell = *caster->stateVo->nowPos;
  const BattleV2& last = *jump->nowSkiTarget->stateVo->nowPos;
  EXPECT_EQ(BatTool::GetDisSquareByV2ints(last, static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y)), 1);
  EXPECT_FLOAT_EQ(caster->stateVo->nowPosV2->x, cell.x * 2.5f - 5);
  EXPECT_FLOAT_EQ(caster->stateVo->nowPosV2->y, cell.y * 2.5f - 10);
  EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
  // A blink is shown before every strike that follows it.
  size_t starts = 0;
  for (const std::string& s : log) starts += s == "start";
  EXPECT_EQ(starts, 4u);
  Unshow(S::Execute_LongWangLianDan);
}

TEST_F(AreaJumpTotemExecutionsTest, TheJumpGoesOnFromADeadFirstTargetAndDrawsNothingForOneCandidate) {
  const StaticEffectVo& row = Timed(631, S::Execute_LongWangLianDan, 2, 3, 7);
  Cast(row.id, 10, Lock(near1.get()), 60, [&](int64_t f) {
    if (f == 12) near1->battleRoleVo->hp = 0;
  });
  // No strike on the dead first target, then the one living enemy near where it stood, twice.
  ASSERT_EQ(HitFrames(), (std::vector<int64_t>{15}));
  EXPECT_EQ(hits[0].target, near2.get());
  EXPECT_EQ(TraceCount("minTargets size:"), 0u);
  EXPECT_EQ(TraceCount("SeedFram"), 0u);
}

TEST_F(AreaJumpTotemExecutionsTest, TheJumpEndsWhenTheChannelBreaksOrNoEnemyIsNear) {
  struct Case {
    const char* name;
    int64_t breakAt;  // the caster stops channelling on this frame; 0 never
    bool nearDead;    // both enemies near the first target die before its first strike
    std::vector<int64_t> hits;
    int64_t lastFrame;  // the last frame it was live
  };
  int32_t id = 640;
  for (const Case& c :
       {Case{"the channel breaks", 16, false, {12, 15}, 16}, Case{"no enemy left near", 0, true, {}, 12}}) {
    SCOPED_TRACE(c.name);
    hits.clear();
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    int64_t live = 0;
    Cast(Timed(++id, S::Execute_LongWangLianDan, 2, 3, 30).id, 10, Lock(near1.get()), 60, [&](int64_t f) {
      if (!skills().GetAllSkillExecuteUnit().empty()) live = f;
      if (f == c.breakAt) caster->stateVo->state = StateDefine::NONE;
      if (c.nearDead && f == 12) near1->battleRoleVo->hp = near2->battleRoleVo->hp = 0;
    });
    EXPECT_EQ(HitFrames(), c.hits);
    EXPECT_EQ(live, c.lastFrame);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    EXPECT_FALSE(caster->stateVo->ifYinShen());
  }
}

TEST_F(AreaJumpTotemExecutionsTest, AJumpClearedAtBattleEndLeavesItsCasterHidden) {
  const StaticEffectVo& row = Timed(635, S::Execute_LongWangLianDan, 2, 3, 12);
  skills().nowFrame = 10;
  skills().CreateSkillByExcEftId(caster.get(), Lock(near1.get()), skill, skill, row.id);
  skills().WhenBattleEnd();
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  EXPECT_TRUE(caster->stateVo->ifYinShen());
  EXPECT_FLOAT_EQ(caster->stateVo->nowPos->x, near1->stateVo->nowPos->x);
  EXPECT_FLOAT_EQ(caster->stateVo->nowPos->y, near1->stateVo->nowPos->y);
}

TEST_F(AreaJumpTotemExecutionsTest, AFailedLockLeavesEveryKindInertUntilTheNextWalk) {
  int32_t id = 655;
  for (int32_t code : {S::Execute_TuoShouBaoFengXue, S::Execute_HuoJianBaoFengXue, S::Execute_PaiJiPao,
                       S::Execute_LongWangLianDan, S::Execute_XueShiAOELianJi, S::Execute_TuTengZhu}) {
    SCOPED_TRACE(code);
    log.clear();
    auto failed = Lock(near1.get());
    failed->ifOK = false;
    skills().nowFrame = 5;
    skills().CreateSkillByExcEftId(caster.get(), failed, skill, skill, Timed(++id, code, 0, 0, 10).id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    EXPECT_EQ(unit->ownActive, nullptr);
    EXPECT_FALSE(unit->unitWorking);
    Step(5);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    // No hit, no start effect, no passives; the caster stays where and as it was.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(caster->stateVo->ifYinShen());
    EXPECT_FLOAT_EQ(caster->stateVo->nowPos->y, 1);
  }
}

TEST_F(AreaJumpTotemExecutionsTest, AJumpLockedOnAPointWithoutActorIsInertAndLoggedOnce) {
  const StaticEffectVo& row = Timed(650, S::Execute_LongWangLianDan, 0, 3, 10);
  Engine::LogRecorder recorder;
  for (int k = 0; k < 2; ++k) {
    skills().nowFrame = 3;
    skills().CreateSkillByExcEftId(caster.get(), Lock(nullptr, *near1->stateVo->nowPosV2), skill, skill, row.id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    EXPECT_EQ(unit->ownActive, nullptr);
    EXPECT_EQ(unit->endFrame, 0);
    Step(3);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  }
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(caster->stateVo->ifYinShen());
  EXPECT_EQ(recorder.Count("row 650 locks no actor"), 1u);
}

TEST_F(AreaJumpTotemExecutionsTest, TheThreeStrikesLandOnTheirOffsetsWhileTheCasterChannels) {
  struct Case {
    int32_t yanChi, shuaXin, fly;
    std::vector<int64_t> frames;
    std::vector<int32_t> strikes;
  };
  int32_t id = 660;
  for (const Case& c : {Case{5, 15, 25, {15, 25, 35}, {1, 2, 3}}, Case{5, 5, 25, {15, 35}, {1, 3}},
                        Case{25, 15, 15, {25, 35}, {2, 1}}}) {
    SCOPED_TRACE(c.shuaXin);
    hits.clear();
    auto unit = Cast(Timed(++id, S::Execute_XueShiAOELianJi, c.yanChi, c.shuaXin, 30, c.fly).id, 10, Lock(near1.get()));
    EXPECT_EQ(HitFrames(), c.frames);
    std::vector<int32_t> strikes;
    for (const Hit& h : hits) strikes.push_back(h.strike);
    EXPECT_EQ(strikes, c.strikes);
    EXPECT_EQ(unit->skiEffectVo->flySpeed, c.fly);
    EXPECT_TRUE(unit->ifQiangGuanZiJi);
    EXPECT_EQ(caster->stateVo->oldSkillEftTakeFrame, 0);
  }
  // Leaving the channel ends it; so does the centre clearing its caster.
  hits.clear();
  Cast(Timed(670, S::Execute_XueShiAOELianJi, 5, 15, 30, 25).id, 10, Lock(near1.get()), 60, [&](int64_t f) {
    if (f == 20) caster->stateVo->state = StateDefine::NONE;
  });
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{15}));
  hits.clear();
  caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
  Cast(Timed(671, S::Execute_XueShiAOELianJi, 5, 15, 30, 25).id, 10, Lock(near1.get()), 60, [&](int64_t f) {
    if (f == 20) skills().ClearAllTagAboutThis(caster.get(), false);
  });
  EXPECT_EQ(HitFrames(), (std::vector<int64_t>{15}));
}

TEST_F(AreaJumpTotemExecutionsTest, AnUltimateTotemsTickSetsOffEveryLiveTotemOfItsCasterInCreationOrder) {
  // Which totem applied its row, told by its lock point's x, on which frame.
  std::vector<std::pair<int64_t, float>> applied;
  VEYRUN_HOTFIX_FILL(&SkillTakeEffect::MakeGetEftTargets, [&](SkillTakeEffect* take) {
    take->allTargets.clear();
    applied.push_back({skills().nowFrame, take->nowSkiPos->x});
  });
  const auto at = [](float x) {
    auto lock = Lock(nullptr, BattleV2(x, 0));
    lock->ifAOE = true;
    return lock;
  };
  // Normal totems at x 1 and 2, ticking every 2 frames for 20 frames: alone they never apply.
  const StaticEffectVo& totem = Timed(680, S::Execute_TuTengZhu, 0, 2, 20);
  skills().nowFrame = 10;
  centre()->nowFrame = 10;
  skills().CreateSkillByExcEftId(caster.get(), at(1), skill, skill, totem.id);
  skills().CreateSkillByExcEftId(caster.get(), at(2), skill, skill, totem.id);
  // Another fighter's totem never joins in.
  skills().CreateSkillByExcEftId(near1.get(), at(9), skill, skill, totem.id);
  for (int64_t f = 11; f <= 14; ++f) Step(f);
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(hits.empty());

  // An ultimate totem at x 3, created at 15 with a delay of 1, ticking every 5 frames to 35;
  // the normal totems end on 30.
  auto ultimate = std::make_shared<BattleSkillVo>(SkillRow(50002));
  const StaticEffectVo& big = Timed(681, S::Execute_TuTengZhu, 1, 5, 20);
  skills().nowFrame = 15;
  centre()->nowFrame = 15;
  skills().CreateSkillByExcEftId(caster.get(), at(3), ultimate, ultimate, big.id);
  for (int64_t f = 16; f <= 40; ++f) Step(f);
  const std::vector<std::pair<int64_t, float>> expected = {{16, 1}, {16, 2}, {16, 3}, {21, 1}, {21, 2},
                                                           {21, 3}, {26, 1}, {26, 2}, {26, 3}, {31, 3}};
  EXPECT_EQ(applied, expected);
  EXPECT_TRUE(hits.empty());
  // Resonance counts no hit.
  EXPECT_EQ(ultimate->nowUnitHadTakeTime, 0);
}

}  // namespace
}  // namespace Veyrun
