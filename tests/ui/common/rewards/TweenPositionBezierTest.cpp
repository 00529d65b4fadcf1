/*
 * Drives a position tween along a Bezier curve in fixed clock steps and compares the object's
 * local position with points worked by hand. Each test starts a run forward or in reverse,
 * advances the clock with Run, then reads the position and the number of finish callbacks. The
 * tween's bezierTool serves as the sign of a live run: it is set while the object moves and null
 * once the run has ended or been reset.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/VectorNear.h"
#include "ui/common/rewards/BezierTool.h"
#include "ui/common/rewards/TweenPositionBezier.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Player;
using Engine::Vector3;

class TweenPositionBezierTest : public EngineTest {
 protected:
  // A 1-second run from (0,0,0) over one control object at (1,2,0) to (2,0,0); on the default
  // straight curve, path progress is time progress.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::Create("Mover");
    tp = go->AddComponent<TweenPositionBezier>();
    GameObject* c = GameObject::Create("control");
    c->transform()->SetLocalPosition({1, 2, 0});
    tp->from = {0, 0, 0};
    tp->to = {2, 0, 0};
    tp->controlTrans = {Engine::Ref<Engine::Transform>(c->transform())};
    tp->duration = 1;
    tp->SetOnFinish([this] { ++ends; });
  }
  // Steps of 1/8 s: exact in float, so the clocks land on the quarters.
  static void Run(double seconds) {
    // Rounds up to whole steps: 0.375 gives three and 0.3 would too. The 1e-9 keeps a rounding
    // error in the sum from adding a step.
    for (double t = 0; t < seconds - 1e-9; t += 0.125) Player::Step(0.125);
  }
  Vector3 at() const { return tp->transform()->localPosition(); }
  // The quadratic's point: (2t, 4t(1 − t), 0).
  static Vector3 Quadratic(float t) { return {2 * t, 4 * t * (1 - t), 0}; }

  TweenPositionBezier* tp = nullptr;
  int ends = 0;
};

TEST_F(TweenPositionBezierTest, ForwardRunFollowsTheCurveAndEndsOnToWithOneCallback) {
  tp->PlayForward();
  ASSERT_NE(tp->bezierTool, nullptr);
  // The control object's position is read into control when the run starts.
  EXPECT_EQ(tp->control, std::vector<Vector3>{Vector3(1, 2, 0)});
  EXPECT_EQ(at(), Vector3(0, 0, 0));
  const auto curve = tp->bezierTool;
  Run(0.5);
  ExpectNear(at(), curve->Calculate(0.5f));
  // Halfway, the quadratic gives (2 · 0.5, 4 · 0.5 · 0.5, 0) = (1, 1, 0), which checks the curve
  // tool against a figure it did not compute.
  ExpectNear(at(), {1, 1, 0});
  Run(0.25);
  ExpectNear(at(), Quadratic(0.75f));
  EXPECT_EQ(ends, 0);
  // Brings the total to 1.125 s, one step past the duration. The end must sit on the target
  // exactly, not at an overshoot, hence the strict comparison.
  Run(0.375);
  EXPECT_EQ(at(), Vector3(2, 0, 0));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(tp->bezierTool, nullptr);
  EXPECT_TRUE(tp->ifCb);
  EXPECT_TRUE(tp->enabled()) << "idle, not disabled";
  Run(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(at(), Vector3(2, 0, 0));
}

TEST_F(TweenPositionBezierTest, ReverseRunStartsOnToAndFollowsTheCurveBackToFrom) {
  tp->PlayReverse();
  EXPECT_TRUE(tp->ifReverse);
  EXPECT_EQ(at(), Vector3(2, 0, 0));
  Run(0.25);
  // A quarter second into a reverse run the path parameter is 1 − 0.25 = 0.75, so the object
  // stands at (1.5, 0.75, 0).
  ExpectNear(at(), Quadratic(0.75f));
  Run(0.5);
  ExpectNear(at(), Quadratic(0.25f));
  Run(0.375);
  EXPECT_EQ(at(), Vector3(0, 0, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(TweenPositionBezierTest, FinishAndResetCallBackEveryTimeEvenAfterTheEnd) {
  tp->PlayForward();
  Run(1.25);
  ASSERT_EQ(ends, 1);
  // The natural end has already counted once and left the component enabled; Finish counts again
  // and disables it.
  tp->Finish();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(at(), Vector3(2, 0, 0));
  EXPECT_FALSE(tp->enabled());
  tp->PlayForward();
  Run(0.25);
  // Called mid-run: it calls back, returns the object to its start and drops the curve, so the
  // steps that follow must change nothing.
  tp->ResetToBeginning();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(at(), Vector3(0, 0, 0));
  EXPECT_EQ(tp->bezierTool, nullptr);
  EXPECT_FALSE(tp->enabled());
  Run(1.25);
  EXPECT_EQ(ends, 3) << "a stopped run has no natural end";
  EXPECT_EQ(at(), Vector3(0, 0, 0));
}

// Elapsed time divided by these durations would give infinity or a negative progress, so both must
// count as already finished at the first step.
TEST_F(TweenPositionBezierTest, ZeroOrNegativeDurationEndsAtTheFirstStepWithOneCallback) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    ends = 0;
    tp->duration = duration;
    tp->PlayForward();
    Player::Step(0.125);
    EXPECT_EQ(at(), Vector3(2, 0, 0));
    EXPECT_EQ(ends, 1);
    Run(0.5);
    EXPECT_EQ(ends, 1);
  }
}

// At a game speed of one half, half a second of real time is a quarter second of game time.
TEST_F(TweenPositionBezierTest, StepsOnGameTimeOrOnFixedStepsWithRealTime) {
  // With the control objects cleared the path is a straight line to x = 8, so progress reads
  // directly off x: 0.25 gives 2 and 0.5 gives 4.
  struct Case {
    bool useFixedUpdate;
    float progress;
  };
  for (const Case& c : {Case{false, 0.25f}, Case{true, 0.5f}}) {
    SCOPED_TRACE(c.useFixedUpdate);
    Engine::Time::SetTimeScale(0.5f);
    tp->controlTrans.clear();
    tp->to = {8, 0, 0};
    tp->useFixedUpdate = c.useFixedUpdate;
    tp->PlayForward();
    Run(0.5);
    ExpectNear(at(), {8 * c.progress, 0, 0});
    // Ends the half-done run so that the next case starts afresh.
    tp->ResetToBeginning();
  }
}

TEST_F(TweenPositionBezierTest, ACallbackThatStartsAnotherRunGetsThatRunsCallbackToo) {
  int restarts = 0;
  tp->SetOnFinish([this, &restarts] {
    ++ends;
    // Restarts only on the first callback; without the counter each end would start another run.
    // The tween must not clear its curve after calling back, or the run begun here would be lost.
    if (restarts++ == 0) tp->PlayReverse();
  });
  tp->PlayForward();
  Run(1.25);
  EXPECT_EQ(ends, 1);
  EXPECT_NE(tp->bezierTool, nullptr) << "the reverse run is under way";
  Run(1.25);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(at(), Vector3(0, 0, 0));
}

TEST_F(TweenPositionBezierTest, ChangingTheTargetLeavesTheRunningCurveAlone) {
  tp->points = {{5, 5, 5}};
  tp->PlayForward();
  EXPECT_TRUE(tp->points.empty()) << "emptied at the start";
  // With no points the call does nothing. With points it overwrites the last one only, so (2, 2,
  // 2) becomes (9, 9, 9) while the first stays. The live curve was built at the start and still
  // ends on (2, 0, 0).
  tp->ChangeTargateRealTime({9, 9, 9});
  EXPECT_TRUE(tp->points.empty());
  tp->points = {{1, 1, 1}, {2, 2, 2}};
  tp->ChangeTargateRealTime({9, 9, 9});
  EXPECT_EQ(tp->points.back(), Vector3(9, 9, 9));
  EXPECT_EQ(tp->points.front(), Vector3(1, 1, 1));
  Run(1.25);
  EXPECT_EQ(at(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace Veyrun::Testing
