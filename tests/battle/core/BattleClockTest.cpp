#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/BattleTestSupport.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;

class BattleClockTest : public Testing::BattleTest {
 protected:
  // Two idle fighters: nothing ends the battle before the time-out.
  void StartIdleBattle(bool visual, float factor = 1) {
    InitBattle(1, visual);
    AddFighter({1, 2, 100, 0});
    AddFighter({2, 1, 100, 7});
    control->battleModel->jiaSuBeiShu = factor;
    control->StartZhanDou(7);
  }
  // Fixed steps until the centre reaches `frame`; the step count.
  int StepsUntilFrame(int64_t frame) {
    int steps = 0;
    while (centre()->nowFrame < frame && steps < 100000) {
      control->FixedUpdate();
      ++steps;
    }
    return steps;
  }
};

TEST_F(BattleClockTest, FixedStepsBecomeLogicFrames) {
  struct Case {
    bool visual;
    float factor;
    int64_t frame;
    int steps;
  } cases[] = {
      {true, 1, 1, 52},      {true, 1, 1800, 3050}, {true, 2, 1, 26},
      {true, 2, 1800, 1525}, {false, 1, 1, 1},      {false, 1, 1800, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "visual " << c.visual << " factor " << c.factor << " frame " << c.frame);
    StartIdleBattle(c.visual, c.factor);
    control->delayStartTime = 30;
    EXPECT_EQ(StepsUntilFrame(c.frame), c.steps);
  }
}

TEST_F(BattleClockTest, TheStartDelaySpendsThirtySlots) {
  StartIdleBattle(true);
  control->FixedUpdate();
  EXPECT_EQ(control->delayStartTime, 30);  // 0.02 is no slot yet
  control->FixedUpdate();
  EXPECT_EQ(control->delayStartTime, 29);
  EXPECT_EQ(static_cast<double>(control->lastFrameTime), 0.006666999310255051);
  int steps = 2;
  while (control->delayStartTime > 0) {
    control->FixedUpdate();
    ++steps;
  }
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(centre()->nowFrame, 0);
  // The presentation hears of every logic frame.
  StepsUntilFrame(3);
  EXPECT_EQ(fx->frames, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(fx->starts, 1);
}

TEST_F(BattleClockTest, PauseFreezesTheClockAndResumeRestoresTheFactor) {
  StartIdleBattle(true, 2);
  StepsUntilFrame(40);
  control->MakeBattlePause();
  EXPECT_TRUE(control->ifZanTing);
  EXPECT_EQ(control->battleModel->jiaSuBeiShu, 0);
  EXPECT_EQ(fx->pauses, 1);
  const float held = control->lastFrameTime;
  for (int i = 0; i < 50; ++i) control->FixedUpdate();
  EXPECT_EQ(centre()->nowFrame, 40);
  EXPECT_EQ(control->lastFrameTime, held);
  control->MakeBattlePause();  // factor already 0
  EXPECT_EQ(fx->pauses, 1);

  control->MakeBattleResume();
  EXPECT_FALSE(control->ifZanTing);
  EXPECT_EQ(control->battleModel->jiaSuBeiShu, 2);
  EXPECT_EQ(fx->resumes, (std::vector<float>{2}));
  // A later resume without a new pause brings the remembered factor back.
  control->battleModel->jiaSuBeiShu = 1;
  control->MakeBattleResume();
  EXPECT_EQ(control->battleModel->jiaSuBeiShu, 2);
}

TEST_F(BattleClockTest, ResumeWithoutAPauseDoesNothing) {
  StartIdleBattle(true, 2);
  control->MakeBattleResume();
  EXPECT_EQ(control->battleModel->jiaSuBeiShu, 2);
  EXPECT_TRUE(fx->resumes.empty());
}

TEST_F(BattleClockTest, SpeedChangesReachThePresentationOnce) {
  StartIdleBattle(true, 1);
  control->battleModel->jiaSuBeiShu = 2;
  control->WhenAniAndFxSpeedChange();
  control->WhenAniAndFxSpeedChange();
  EXPECT_EQ(control->batTool.pfbPlaySpeed, 2);
  EXPECT_EQ(fx->speeds, (std::vector<float>{2}));
}

TEST_F(BattleClockTest, SkipRunsSixtyFramesPerRenderedFramePastPauseAndDelay) {
  StartIdleBattle(true);
  control->MakeBattlePause();
  control->StartJumpBattleFx();
  control->StartJumpBattleFx();  // a second request is ignored
  EXPECT_TRUE(control->waitJumpFxBattle);
  Engine::Player::Step(0.02);  // the fixed step starts the routine, which runs its first batch
  EXPECT_TRUE(control->jumpFxBattle);
  EXPECT_EQ(fx->jumps, 1);
  EXPECT_EQ(centre()->nowFrame, 60);
  EXPECT_EQ(control->delayStartTime, 30);
  Engine::Player::Step(0.02);
  EXPECT_EQ(centre()->nowFrame, 120);
  control->StartJumpBattleFx();
  EXPECT_EQ(fx->jumps, 1);
  for (int i = 0; i < 40; ++i) Engine::Player::Step(0.02);
  EXPECT_EQ(centre()->nowFrame, 1800);
  EXPECT_EQ(centre()->nowShengFuState, 2);  // a player-versus-environment time-out is lost
  EXPECT_FALSE(control->ifWorking);
  EXPECT_TRUE(fx->frames.empty());  // the skip does not tell the presentation about frames
}

TEST_F(BattleClockTest, AbortEndsWithoutResultOrReport) {
  StartIdleBattle(false);
  StepsUntilFrame(10);
  control->BattleEndInterrupt();
  for (int i = 0; i < 20; ++i) control->FixedUpdate();
  EXPECT_EQ(centre()->nowFrame, 10);
  EXPECT_EQ(centre()->nowShengFuState, 0);
  EXPECT_FALSE(centre()->IFWorking());
  EXPECT_TRUE(endReports.empty());
}

TEST_F(BattleClockTest, EveryFactorWhoseSlotLoopEndsKeepsItsPace) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float factor;
    int steps;      // fixed steps run
    int64_t frame;  // the frame reached after them
  } cases[] = {
      {10, 304, 1794},
      {10, 305, 1800},
      {0, 100, 0},
      {-1, 100, 0},
      // 2^20 s is the largest accumulator the loop drains: the whole battle in one step.
      {52428800, 1, 1800},
      // Past it, taking a frame's time off no longer changes the float and the loop would never
      // end: these steps run at 1, which reaches frame 1 in its 52nd step.
      {52428808, 52, 1},
      {1e9f, 52, 1},
      {inf, 52, 1},
      // Not a number, or −∞, would stop the accumulator, and every later frame, for good.
      {std::nanf(""), 52, 1},
      {-inf, 52, 1},
  };
  Engine::LogRecorder log;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.factor << ", " << c.steps << " steps");
    StartIdleBattle(true, c.factor);
    control->delayStartTime = 30;
    for (int i = 0; i < c.steps; ++i) control->FixedUpdate();
    EXPECT_EQ(centre()->nowFrame, c.frame);
  }
  // Once per controller.
  EXPECT_EQ(log.Count("speed factor"), 1u);
  // A negative factor leaves its debt in the accumulator, which a later factor pays off first.
  StartIdleBattle(true, -1);
  control->delayStartTime = 0;
  for (int i = 0; i < 10; ++i) control->FixedUpdate();
  EXPECT_FLOAT_EQ(control->lastFrameTime, -0.2f);
  control->battleModel->jiaSuBeiShu = 1;
  EXPECT_EQ(StepsUntilFrame(1), 12);
}

TEST_F(BattleClockTest, AZeroSeedDrawsOneAndAGivenSeedIsKept) {
  InitBattle(1, false);
  AddFighter({1, 2});
  AddFighter({2, 1, 100, 7});
  control->StartZhanDou(4242);
  EXPECT_EQ(centre()->GetPVESuiJiShu(), 4242);
  InitBattle(1, false);
  AddFighter({1, 2});
  AddFighter({2, 1, 100, 7});
  Engine::Random::InitState(3);
  const int32_t a = Engine::Random::Range(0, 10000);
  const int32_t b = Engine::Random::Range(0, 10000);
  Engine::Random::InitState(3);
  control->StartZhanDou(0);
  EXPECT_EQ(centre()->GetPVESuiJiShu(), a * b);
}

// The battle's effects go with it; the static pools stay.
TEST_F(BattleClockTest, ADestroyedControllerEmptiesTheNonStaticPoolsAndResetsTheFactor) {
  ActivePool pools;
  pools.PutRes("Effects/UIFX/NumberEftFxTxt", Engine::GameObject::Create("Number"), false);
  pools.PutRes("Effects/UIFX/ZuanShi", Engine::GameObject::Create("Diamond"), true);
  StartIdleBattle(false, 2);
  auto model = control->battleModel;
  Engine::Object::Destroy(control->gameObject());
  Engine::Player::RunFrames(1);
  EXPECT_EQ(pools.dicArray.count("Effects/UIFX/NumberEftFxTxt"), 0u);
  EXPECT_EQ(pools.dicArray.count("Effects/UIFX/ZuanShi"), 1u);
  EXPECT_EQ(model->jiaSuBeiShu, 1);
}

}  // namespace
}  // namespace Veyrun
