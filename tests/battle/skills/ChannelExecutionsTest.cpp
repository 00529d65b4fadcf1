// The channelled executions (codes 4, 7, 10, 11, 17, 20 and 22) through the real centre: when
// they tick, what ends them, where a tick lands, the grab, the re-lock and the blood pool.

#include <gtest/gtest.h>

#include <functional>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

// Each record copies the numbers at the moment of the tick, because the execution's position can
// later be repointed or changed in place.
struct Tick {
  int64_t frame;
  int32_t code;
  bool onCaster;  // works at the caster's own position object
  float x, y;
  // The lock's key actor at the tick; it changes between ticks when an execution re-locks.
  BaseActive* key;
};

// A channelling caster of camp 1 at (2, 1) whose current enemy stands at (2, 3), a second
// enemy at (4, 4); every tick is recorded instead of hitting, and may run an action.
class ChannelExecutionsTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 1, 2});
    enemy = Fighter({2, 2, 100, 3, 2});
    far = Fighter({2, 3, 100, 4, 4});
    skill = std::make_shared<BattleSkillVo>(SkillRow(50002));
    // Place overrides the cells given to Fighter, so field and cell coordinates carry the same
    // small numbers and the tests can compare ticks with them directly.
    Place(*caster, 2, 1);
    Place(*enemy, 2, 3);
    Place(*far, 4, 4);
    // The channelled executions end as soon as their caster is no longer in this state, so every
    // cast needs it set beforehand. Tests that idle the caster set it again before the next cast.
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    caster->stateVo->targetEnemy = enemy.get();
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, [this](BaseSkillExecute* unit) {
      const BattleV2& p = *unit->nowSkiPos;
      // Compares addresses, not coordinates: a copy with equal numbers gives false. The storm and
      // whirlwind tests rely on the difference.
      const bool own = &p == unit->ownActive->stateVo->nowPosV2.get();
      ticks.push_back({skills().nowFrame, unit->GetSkiEftType(), own, p.x, p.y, unit->targetData->keyActor});
      // Runs after the record is stored, so a tick whose action kills its own target is still
      // listed with that target.
      if (onTick) onTick(*unit);
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, nullptr);
    SkillTest::TearDown();
  }
  // Gives the actor new position objects instead of writing into the old ones. Whoever still holds
  // the old object keeps the old point, which the storm test depends on.
  static void Place(BaseActive& a, float x, float y) {
    a.stateVo->nowPosV2 = BattleV2::New(x, y);
    a.stateVo->nowPos = BattleV2::New(x, y);
  }
  StaticEffectVo& Channel(int32_t code, int32_t yanChi, int32_t shuaXin, int32_t allTime,
                          int32_t target = S::JudgeTarget_MoRen) {
    // Each call takes a new row id, so casts of different cases never share a row.
    StaticEffectVo& row = Row(nextId++, "", {}, yanChi, allTime);
    row.eftType = code;
    row.targetType = target;
    row.shuaXinTime = shuaXin;
    return row;
  }
  // Created at frame c (first step at once); `before` runs ahead of every later frame's step.
  std::shared_ptr<BaseSkillExecute> Start(const StaticEffectVo& row, int64_t c, BaseActive* key = nullptr) {
    // Must precede the creation, since the end frame and the first tick are counted from it. A
    // null key means the usual enemy, so this helper cannot make a lock without an actor.
    skills().nowFrame = c;
    skills().CreateSkillByExcEftId(caster.get(), Lock(key ? key : enemy.get()), skill, skill, row.id);
    return skills().GetAllSkillExecuteUnit().back();
  }
  // Steps both ends inclusive. A change made by `before` at frame f is already in force when f is
  // stepped.
  void Step(int64_t from, int64_t to, const std::function<void(int64_t)>& before = nullptr) {
    for (int64_t f = from; f <= to; ++f) {
      if (before) before(f);
      skills().UpdateFrameScene(f);
    }
  }
  std::vector<int64_t> TickFrames() const {
    std::vector<int64_t> frames;
    for (const Tick& t : ticks) frames.push_back(t.frame);
    return frames;
  }
  // Looks for the same object in the centre's list. The caller's shared pointer keeps a removed
  // execution readable, so holding one says nothing about its being live.
  bool Live(const std::shared_ptr<BaseSkillExecute>& unit) {
    for (const auto& u : skills().GetAllSkillExecuteUnit())
      if (u == unit) return true;
    return false;
  }

  static constexpr int32_t kCodes[] = {S::Execute_BaoFengXue,   S::Execute_AMuYinDaoJi,   S::Execute_ZhengYiLianJi,
                                       S::Execute_XuanFengZhan, S::Execute_LongHouLianJi, S::Execute_AnDongNiBFX,
                                       S::Execute_LangRenLianDa};
  std::shared_ptr<ProbeFighter> caster, enemy, far;
  std::shared_ptr<BattleSkillVo> skill;
  std::vector<Tick> ticks;
  std::function<void(BaseSkillExecute&)> onTick;
  int32_t nextId = 800;
};

// Third case traced: created at 10 with delay 1, the first tick is at 11 and the next at 15, which
// is also the end frame 10 + 5. In the fourth, 2 extra frames move the end from 14 to 16 and so
// let the tick of 16 in.
TEST_F(ChannelExecutionsTest, EveryCodeTicksFromItsDelayEveryIntervalUpToItsEndFrame) {
  struct Case {
    int32_t yanChi, shuaXin, allTime, extra;
    std::vector<int64_t> frames;
  };
  // Created at 10: no delay ticks in the creation frame; interval 0 ticks every frame; the end
  // frame itself (10 + allTime + the caster's extra channel frames) still ticks.
  const Case cases[] = {
      {0, 3, 7, 0, {10, 13, 16}}, {2, 0, 4, 0, {12, 13, 14}}, {1, 4, 5, 0, {11, 15}}, {0, 3, 4, 2, {10, 13, 16}}};
  for (int32_t code : kCodes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "code " << code << " delay " << c.yanChi << " interval " << c.shuaXin);
      ticks.clear();
      caster->stateVo->GetExcYinDaoShiJian = c.extra;
      auto unit = Start(Channel(code, c.yanChi, c.shuaXin, c.allTime), 10);
      EXPECT_EQ(unit->endFrame, 10 + c.allTime + c.extra);
      // The latest end frame is 17, so stepping to 30 would expose a tick that came too late.
      Step(11, 30);
      EXPECT_EQ(TickFrames(), c.frames);
      EXPECT_FALSE(Live(unit));
      EXPECT_EQ(caster->stateVo->oldSkillEftTakeFrame, c.frames.back());
      // The grab must have released the enemy by now, or its next case would fail as already
      // grabbed.
      EXPECT_FALSE(enemy->stateVo->ifBeiZhuaBu);
    }
  }
  caster->stateVo->GetExcYinDaoShiJian = 0;
}

// With interval 5 the ticks fall due at 10 and 15. The caster leaves the channel ahead of frame
// 14, and the execution must be gone after that step without waiting for 15.
TEST_F(ChannelExecutionsTest, LeavingTheChannelOneFrameBeforeATickGivesNoneAndEndsThatFrame) {
  for (int32_t code : kCodes) {
    SCOPED_TRACE(code);
    ticks.clear();
    // The previous code's pass left the caster idle.
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    auto unit = Start(Channel(code, 0, 5, 20), 10);
    Step(11, 14, [&](int64_t f) {
      if (f == 14) caster->stateVo->state = StateDefine::NONE;
    });
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{10}));
    EXPECT_FALSE(Live(unit));
    EXPECT_EQ(unit->ownActive, nullptr);
  }
}

TEST_F(ChannelExecutionsTest, ALockWithoutTargetLeavesAnInertExecutionAndTheSkillUntouched) {
  // Non-zero values, so that a creation which reset the skill's counters despite the failed lock
  // would show below.
  skill->allDmgInThisUnit = 40;
  skill->nowUnitHadTakeTime = 2;
  for (int32_t code : kCodes) {
    // The barrage makes its own lock.
    if (code == S::Execute_AnDongNiBFX) continue;
    SCOPED_TRACE(code);
    auto lock = Lock(enemy.get());
    lock->ifOK = false;
    skills().nowFrame = 10;
    skills().CreateSkillByExcEftId(caster.get(), lock, skill, skill, Channel(code, 0, 1, 10).id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    EXPECT_EQ(unit->ownActive, nullptr);
    // An end frame of 0 lies before every stepped frame, so the next walk removes the execution.
    EXPECT_EQ(unit->endFrame, 0);
    Step(11, 11);
    EXPECT_FALSE(Live(unit));
  }
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(skill->allDmgInThisUnit, 40);
  EXPECT_EQ(skill->nowUnitHadTakeTime, 2);
  EXPECT_EQ(caster->stateVo->state, StateDefine::USESKILL_CONTINUE);
  EXPECT_FALSE(caster->stateVo->ifCouldMoveInSki);
  EXPECT_FALSE(enemy->stateVo->ifBeiZhuaBu);
}

// Ticks fall at 10 and 12. Stepping stops there, before the end frame 16, so the storm is still
// live while its position object is examined.
TEST_F(ChannelExecutionsTest, AStormOnTheCastersOwnPositionTicksWhereTheCasterStandsThatFrame) {
  auto unit = Start(Channel(S::Execute_BaoFengXue, 0, 2, 6, S::JudgeTarget_OwnPosAndOwnFoward), 10);
  Step(11, 12, [&](int64_t f) {
    if (f == 12) Place(*caster, 3, 1.5f);
  });
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_FLOAT_EQ(ticks[0].x, 2);
  EXPECT_FLOAT_EQ(ticks[1].x, 3);
  EXPECT_FLOAT_EQ(ticks[1].y, 1.5f);
  // The caster's own object, not a copy: a change made to it in place shows through.
  EXPECT_TRUE(ticks[1].onCaster);
  caster->stateVo->nowPosV2->x = 3.25f;
  EXPECT_FLOAT_EQ(unit->nowSkiPos->x, 3.25f);
  // A move gives the caster a new object; the storm keeps the point of its last tick.
  Place(*caster, 0, 0);
  EXPECT_FLOAT_EQ(unit->nowSkiPos->x, 3.25f);

  // Any other target rule ticks at the lock point taken at creation.
  ticks.clear();
  Place(*caster, 2, 1);
  // The first storm is still listed, but its end frame 16 has passed: it goes at 21 without a
  // tick, and the two ticks counted are those of 20 and 22. Both stay at the enemy's (2, 3)
  // although the caster moves.
  Start(Channel(S::Execute_BaoFengXue, 0, 2, 2), 20);
  Step(21, 22, [&](int64_t) { Place(*caster, 1, 1); });
  ASSERT_EQ(ticks.size(), 2u);
  for (const Tick& t : ticks) {
    EXPECT_FLOAT_EQ(t.x, 2);
    EXPECT_FLOAT_EQ(t.y, 3);
  }
}

// Ticks fall at 10, 11, 12 and 13. The first sees the starting x of 2; after that the caster is
// placed at x = f - 10 ahead of each step, so tick k is at x = k, for example 3 at frame 13.
TEST_F(ChannelExecutionsTest, TheWhirlwindFollowsItsCasterAndStopsItMovingAtTheEnd) {
  auto unit = Start(Channel(S::Execute_XuanFengZhan, 0, 1, 3), 10);
  EXPECT_TRUE(caster->stateVo->ifCouldMoveInSki);
  Step(11, 13, [&](int64_t f) { Place(*caster, static_cast<float>(f - 10), 1); });
  ASSERT_EQ(ticks.size(), 4u);
  for (size_t k = 0; k < ticks.size(); ++k) {
    EXPECT_FLOAT_EQ(ticks[k].x, k == 0 ? 2.0f : static_cast<float>(k));
    // A copy of the caster's position, not the object itself.
    EXPECT_FALSE(ticks[k].onCaster);
  }
  EXPECT_FALSE(Live(unit));
  EXPECT_FALSE(caster->stateVo->ifCouldMoveInSki);
}

// The end frame is 30, so without the target's death ticks would follow at 16, 18 and 20.
TEST_F(ChannelExecutionsTest, StrikesAndBlowsEndAndIdleTheCasterInTheFrameTheirTargetFalls) {
  for (int32_t code : {S::Execute_ZhengYiLianJi, S::Execute_LangRenLianDa}) {
    SCOPED_TRACE(code);
    ticks.clear();
    // The first pass ends with an idle caster and a dying, invisible enemy; all three are put back
    // before the second code is cast.
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    enemy->stateVo->state = StateDefine::NONE;
    enemy->stateVo->SetYinShenState(false);
    auto unit = Start(Channel(code, 0, 2, 20), 10);
    // Invisible does not stop them; dying from the tick of 14 does, in that frame.
    enemy->stateVo->SetYinShenState(true);
    // The death happens inside the tick itself, so the execution has to look at its target again
    // after hitting.
    onTick = [&](BaseSkillExecute&) {
      if (skills().nowFrame == 14) enemy->stateVo->state = StateDefine::DYING;
    };
    Step(11, 20);
    onTick = nullptr;
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{10, 12, 14}));
    EXPECT_FALSE(Live(unit));
    EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
  }
  enemy->stateVo->SetYinShenState(false);
}

// The first cast ticks at 10, 11 and 12 and adds 120 + 0 + 35 = 155. The second has a life of 0
// and ticks once, at 20; k is then 3, so it deals 120 again and the pool reaches 275.
TEST_F(ChannelExecutionsTest, TheBloodPoolAddsEveryTicksDamageOverEveryCast) {
  const int64_t dealt[] = {120, 0, 35};
  size_t k = 0;
  // Damage piles up on the skill object, but the pool must gain each tick's own share. Adding a
  // running total would give 120 + 120 + 155 = 395 for the first cast.
  onTick = [&](BaseSkillExecute& unit) { unit.skillVo->allDmgInThisUnit += dealt[k++ % 3]; };
  Start(Channel(S::Execute_LangRenLianDa, 0, 1, 2), 10);
  Step(11, 13);
  EXPECT_EQ(caster->stateVo->beiDongSki22XueChi, 155);
  Start(Channel(S::Execute_LangRenLianDa, 0, 1, 0), 20);
  Step(21, 21);
  EXPECT_EQ(caster->stateVo->beiDongSki22XueChi, 275);
}

// Each tick adds one stack, whichever enemy it hits: 10 and 12 on the first, 14 on the second, so
// 3. The change of target does not restart the count.
TEST_F(ChannelExecutionsTest, TheRoarCountsStacksAndRelocksTheNearestEnemyInTheSameFrame) {
  auto unit = Start(Channel(S::Execute_LongHouLianJi, 0, 2, 20), 10);
  // The locked enemy dies from the tick of 12: the far one is locked in that frame.
  onTick = [&](BaseSkillExecute&) {
    if (skills().nowFrame == 12) enemy->stateVo->state = StateDefine::DYING;
  };
  Step(11, 14);
  ASSERT_EQ(TickFrames(), (std::vector<int64_t>{10, 12, 14}));
  EXPECT_EQ(ticks[1].key, enemy.get());
  EXPECT_EQ(ticks[2].key, far.get());
  EXPECT_EQ(unit->targetData->keyActor, far.get());
  EXPECT_EQ(caster->stateVo->beiDong1141Ceng, 3);
  EXPECT_EQ(TraceCount("LongHouChange3\n"), 1u);
  EXPECT_TRUE(Live(unit));
  // The last enemy turns invisible: no tick, the caster idles, the roar ends.
  far->stateVo->SetYinShenState(true);
  Step(15, 16);
  EXPECT_EQ(ticks.size(), 3u);
  EXPECT_FALSE(Live(unit));
  EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
  EXPECT_EQ(caster->stateVo->targetEnemy, nullptr);
}

// The forward is not normalised: from (2, 1) to (2, 3) its y is 3 - 1 = 2.
TEST_F(ChannelExecutionsTest, TheBarrageLocksTheCurrentEnemyAndMovesToTheNextWhenItHides) {
  auto unit = Start(Channel(S::Execute_AnDongNiBFX, 0, 2, 20), 10);
  // Its own lock: the raw difference of the two cells as its forward.
  EXPECT_EQ(unit->targetData->keyActor, enemy.get());
  EXPECT_FLOAT_EQ(unit->nowSkillForward->y, 2);
  EXPECT_EQ(skill->tempXuLi, 0);
  // Hidden, not dead, is enough to lose the barrage's lock; the tick of 12 goes to the other
  // enemy.
  enemy->stateVo->SetYinShenState(true);
  Step(11, 12);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[1].key, far.get());
  // None left: the caster idles.
  far->stateVo->state = StateDefine::DYING;
  Step(13, 14);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_FALSE(Live(unit));
  EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
  enemy->stateVo->SetYinShenState(false);
}

TEST_F(ChannelExecutionsTest, TheBarrageWithoutALivingCurrentEnemyDoesNothingAndNeverTriggersPassives) {
  const StaticEffectVo& row = Channel(S::Execute_AnDongNiBFX, 0, 1, 5);
  // Passed "may trigger": still never.
  skills().nowFrame = 10;
  skills().CreateSkillByEftIdWhenMainTake(caster.get(), Lock(enemy.get()), skill, skill, row.id);
  EXPECT_FALSE(skills().GetAllSkillExecuteUnit().back()->keYiChuFaBeiDong);
  // That cast was a working one and ticked on creation. Both the execution and its tick are
  // dropped so that they cannot show up in the cases below.
  skills().GetAllSkillExecuteUnit().clear();
  ticks.clear();
  // First no current enemy at all, then one whose hp is 0.
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead);
    caster->stateVo->targetEnemy = dead ? enemy.get() : nullptr;
    enemy->battleRoleVo->hp = dead ? 0 : 100;
    // The lock passed in is valid and names the enemy, yet the execution stays inert: what counts
    // is the caster's current enemy.
    auto unit = Start(row, 10);
    EXPECT_EQ(unit->ownActive, nullptr);
    EXPECT_EQ(unit->endFrame, 0);
    Step(11, 11);
    EXPECT_FALSE(Live(unit));
  }
  EXPECT_TRUE(ticks.empty());
}

TEST_F(ChannelExecutionsTest, AFailedGrabIdlesTheCasterWithTheInterruptAndAppliesNothing) {
  // Calling `key` also puts the enemy into the state under test, so it must run just before the
  // cast and not while the table is built.
  struct Case {
    const char* what;
    std::function<BaseActive*()> key;
  };
  const Case cases[] = {
      {"already grabbed",
       [&]() -> BaseActive* {
         enemy->stateVo->ifBeiZhuaBu = true;
         return enemy.get();
       }},
      {"a boss takes no control",
       [&]() -> BaseActive* {
         // Clears the mark of the first case, so that being a boss is the sole reason left for
         // refusal.
         enemy->stateVo->ifBeiZhuaBu = false;
         enemy->battleRoleVo->ifBoss = true;
         return enemy.get();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    auto unit = Start(Channel(S::Execute_AMuYinDaoJi, 0, 1, 10), 10, c.key());
    EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
    // The creation frame: the interrupt happens within the creation call, before any step.
    EXPECT_EQ(caster->stateVo->houYaoStartFrame, 10);
    EXPECT_EQ(caster->stateVo->remZhuaBuActor, nullptr);
    EXPECT_FALSE(unit->keYiChuFaBeiDong);
    EXPECT_FALSE(unit->unitWorking);
    // Walking the creation frame itself is enough to remove the failed grab.
    Step(10, 10);
    EXPECT_FALSE(Live(unit));
  }
  EXPECT_TRUE(ticks.empty());
  enemy->battleRoleVo->ifBoss = false;
  enemy->stateVo->ifBeiZhuaBu = false;
}

// Both casts use one row, and both fail in the same way, but the message is counted once.
TEST_F(ChannelExecutionsTest, AGrabLockedOnAPointWithoutActorFailsAndIsLoggedOncePerRow) {
  const StaticEffectVo& row = Channel(S::Execute_AMuYinDaoJi, 0, 1, 10);
  Engine::LogRecorder log;
  for (int k = 0; k < 2; ++k) {
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    skills().nowFrame = 10;
    // Built by hand because Start would replace a null key with the enemy.
    auto lock = Lock(nullptr);
    skills().CreateSkillByExcEftId(caster.get(), lock, skill, skill, row.id);
    auto unit = skills().GetAllSkillExecuteUnit().back();
    EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
    Step(10, 10);
    EXPECT_FALSE(Live(unit));
  }
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(log.Count("locks no actor for a grab"), 1u);
}

// Ending and releasing are two steps: the execution stops working during its own step, and the
// enemy's mark and the caster's remembered actor are cleared when the walk removes it.
TEST_F(ChannelExecutionsTest, AGrabbedActorRushingOrRevivingIdlesTheCasterAtTheNextFrame) {
  for (int32_t held : {StateDefine::TUJI, StateDefine::REVIVE}) {
    SCOPED_TRACE(held);
    ticks.clear();
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    enemy->stateVo->state = StateDefine::NONE;
    auto unit = Start(Channel(S::Execute_AMuYinDaoJi, 0, 1, 10), 10);
    EXPECT_EQ(caster->stateVo->remZhuaBuActor, enemy.get());
    EXPECT_TRUE(enemy->stateVo->ifBeiZhuaBu);
    // Stepped after the grab in the same walk, before the removal.
    auto after = std::make_shared<ProbeExecution>();
    // Far beyond frame 11, so the probe is still stepped in the walk being observed.
    after->endFrame = 100;
    std::vector<bool> marked;
    after->onFrame = [&](ProbeExecution&, int64_t) { marked.push_back(enemy->stateVo->ifBeiZhuaBu); };
    skills().GetAllSkillExecuteUnit().push_back(after);
    // Set after the grab succeeded, so this tests the check made on later frames and not the one
    // at creation.
    enemy->stateVo->state = held;
    Step(11, 11);
    EXPECT_EQ(TickFrames(), (std::vector<int64_t>{10}));
    EXPECT_EQ(caster->stateVo->state, StateDefine::NONE);
    EXPECT_FALSE(unit->unitWorking);
    // Ended, still marked, until that frame's walk destroys it.
    EXPECT_EQ(marked, (std::vector<bool>{true}));
    EXPECT_FALSE(Live(unit));
    EXPECT_FALSE(enemy->stateVo->ifBeiZhuaBu);
    EXPECT_EQ(caster->stateVo->remZhuaBuActor, nullptr);
    // Removes the probe, which would otherwise be stepped again in the next pass.
    skills().GetAllSkillExecuteUnit().clear();
  }
  enemy->stateVo->state = StateDefine::NONE;
}

// With interval 1 a tick is due at 11. The release made outside the execution must be noticed
// ahead of it, so that only the creation tick remains.
TEST_F(ChannelExecutionsTest, AGrabReleasedElsewhereEndsTheExecution) {
  auto unit = Start(Channel(S::Execute_AMuYinDaoJi, 0, 1, 10), 10);
  ASSERT_EQ(caster->stateVo->remZhuaBuActor, enemy.get());
  caster->stateVo->remZhuaBuActor = nullptr;
  enemy->stateVo->ifBeiZhuaBu = false;
  Step(11, 11);
  EXPECT_EQ(TickFrames(), (std::vector<int64_t>{10}));
  EXPECT_FALSE(Live(unit));
}

// All the codes run at once on one caster, each with end frame 30.
TEST_F(ChannelExecutionsTest, ACasterThatStartsDyingEndsItsBoundChannelsAtOnceAndTheWhirlwindNextFrame) {
  std::vector<std::shared_ptr<BaseSkillExecute>> units;
  for (int32_t code : kCodes) units.push_back(Start(Channel(code, 0, 1, 20), 10));
  // Drops the ticks of the creation frame, so that any tick found later came after the dying.
  ticks.clear();
  // Dying, between two frames: the battle unbinds the caster's channels.
  caster->stateVo->state = StateDefine::DYING;
  skills().ClearAllTagAboutThis(caster.get(), false);
  // Clearing sets the end frame of the bound channels to 0 at once. The whirlwind keeps its 30 and
  // goes at frame 11, because its caster no longer channels.
  for (const auto& u : units) EXPECT_EQ(u->endFrame, u->GetSkiEftType() == S::Execute_XuanFengZhan ? 30 : 0);
  Step(11, 11);
  EXPECT_TRUE(ticks.empty());
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  // Lowered by the whirlwind's own end, even though it was cut short.
  EXPECT_FALSE(caster->stateVo->ifCouldMoveInSki);
}

}  // namespace
}  // namespace Veyrun
