/*
 * Steps the player by chosen frame lengths and checks the game clock, the real clock, the number
 * of fixed steps and the state of keys. StepCounter gathers its figures from inside the callbacks,
 * since time reads differently within a fixed step than after the frame. Keys are pressed and
 * released between frames, and a behaviour reads them during Update.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

struct StepCounter : Behaviour {
  void FixedUpdate() override {
    ++fixedSteps;
    fixedTimes.push_back(Time::time());
    EXPECT_TRUE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  }
  void Update() override { ++frames; }
  int fixedSteps = 0;
  int frames = 0;
  std::vector<float> fixedTimes;
};

using TimeTest = Testing::EngineTest;

TEST_F(TimeTest, FixedStepsFollowScaledGameTime) {
  struct Case {
    float scale;
    int frames;
    double dt;
    int fixedSteps;
  } cases[] = {
      {1.0f, 60, 1.0 / 60, 50},  // one second of 0.02 s steps
      {2.0f, 30, 1.0 / 60, 50},  // half a second of real time at double speed
      {0.0f, 60, 1.0 / 60, 0},   // paused game clock
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh clock and an empty scene, so no time or scale carries over
    // from the case before.
    Player::ResetEngine();
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(c.scale);
    Player::RunFrames(c.frames, c.dt);
    EXPECT_EQ(counter->fixedSteps, c.fixedSteps) << "scale " << c.scale;
    // Update runs once per frame whatever the scale, even with the game clock paused.
    EXPECT_EQ(counter->frames, c.frames);
  }
}

TEST_F(TimeTest, InsideAFixedStepGameTimeIsTheStepsTime) {
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Player::RunFrames(3, 0.05);  // 0.15 s: steps at 0.02 … 0.14
  // Seven steps fit into 0.15 s, as 7 * 0.02 = 0.14; the remaining 0.01 s is too short for
  // another. Fatal on failure, because front() and back() need a list that isn't empty.
  ASSERT_EQ(counter->fixedTimes.size(), 7u);
  EXPECT_NEAR(counter->fixedTimes.front(), 0.02f, 1e-6);
  EXPECT_NEAR(counter->fixedTimes.back(), 0.14f, 1e-6);
  EXPECT_NEAR(Time::time(), 0.15f, 1e-6);
}

TEST_F(TimeTest, RealTimeIgnoresTheScaleAndALongFrameIsCapped) {
  Time::SetTimeScale(0);
  Player::RunFrames(10, 0.1);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
  EXPECT_EQ(Time::time(), 0.0f);
  Time::SetTimeScale(1);
  Player::Step(5.0);
  // The 5 s frame moves the game clock by no more than the cap, while the real clock takes it
  // whole: 10 * 0.1 + 5 = 6.
  EXPECT_NEAR(Time::time(), Time::maximumDeltaTime(), 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 6.0, 1e-6);
  EXPECT_EQ(Time::frameCount(), 11);
}

TEST_F(TimeTest, AKeyReadsDownForOneFrameAndHeldUntilReleased) {
  struct Reader : Behaviour {
    void Update() override {
      down.push_back(Input::GetKeyDown(KeyCode::Escape));
      held.push_back(Input::GetKey(KeyCode::Escape));
    }
    std::vector<bool> down, held;
  };
  auto* r = GameObject::Create("r")->AddComponent<Reader>();
  Input::PressKey(KeyCode::Escape);
  Player::RunFrames(2);
  Input::ReleaseKey(KeyCode::Escape);
  Player::RunFrames(1);
  // The press comes before frame 1, which alone sees it as down; frame 2 sees it held, and the
  // release before frame 3 clears both.
  EXPECT_EQ(r->down, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(r->held, (std::vector<bool>{true, true, false}));
}

TEST_F(TimeTest, ResettingTheAxesForgetsHeldKeys) {
  Input::PressKey(KeyCode::Mouse0);
  Player::RunFrames(1);
  ASSERT_TRUE(Input::GetMouseButton(0));
  Input::ResetInputAxes();
  // The mouse button shares its state with KeyCode::Mouse0, and the reset clears it at once,
  // without another frame.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::inputAxesResetCount(), 1);
}

}  // namespace
}  // namespace Veyrun::Engine
