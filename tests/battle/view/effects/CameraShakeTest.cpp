// Camera shakes: the jitter and step shakers on the battle camera and the triggers on effects.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/ViewEffectsFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {
namespace {

// Local position of the camera at rest. Offsets are measured from it, and its whole-number
// coordinates are exact in float, so a return to rest can be compared with EXPECT_EQ.
const Engine::Vector3 kRest{1, 5, -8};

class CameraShakeTest : public ViewEffectsTest {
 protected:
  // Both shakers sit on one camera object and drive the same local position, so a test that uses
  // both lets the first shake end before it starts the second.
  void SetUp() override {
    ViewEffectsTest::SetUp();
    Engine::GameObject* go = Engine::GameObject::Create("BattleCamera");
    camera = go->AddComponent<Engine::Camera>();
    go->transform()->SetLocalPosition(kRest);
    jitter = go->AddComponent<SC_shakeCamera>();
    jitter->cam = camera;
    steps = go->AddComponent<ShakeCamera2>();
    steps->cam = camera;
    // The triggers reach the shakers through the centre's camera, so without this line only direct
    // ShakeCamera calls would work.
    centre->mainCamera = camera;
    Frames(1);  // the shakers' first frame
    // Clearing comes last, so that CameraMoves holds just the moves of the test itself; the golden
    // series and the delayed start count on that.
    Engine::Journal::Clear();
  }
  static void Frames(int n, double dt = 1.0 / 60.0) { Engine::Player::RunFrames(n, dt); }
  Engine::Vector3 Offset() const { return camera->transform()->localPosition() - kRest; }
  // Two keys of equal value give a flat curve, so the shake keeps its full strength to the end.
  static Engine::AnimationCurve Constant(float value) { return Engine::AnimationCurve{{0, value}, {1, value}}; }

  Engine::Camera* camera = nullptr;
  SC_shakeCamera* jitter = nullptr;
  ShakeCamera2* steps = nullptr;
};

TEST_F(CameraShakeTest, JitterStaysWithinFourFifthsOfTheAmplitudeAndEndsAtRest) {
  jitter->ShakeCamera(1, 30, 0.03f, 0.04f, 0.04f, 0, Constant(1));
  float largest = 0;
  // 70 frames of 1/60 s are about 1.17 s, enough to outlast the shake of 1 s and see its end.
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    const Engine::Vector3 o = Offset();
    EXPECT_EQ(o.y, 0);
    largest = std::max({largest, std::abs(o.x), std::abs(o.z)});
    // Four fifths of the amplitude 0.04 are 0.032; the small addition allows for float rounding.
    EXPECT_LE(std::abs(o.x), 0.032f + 1e-6f);
    EXPECT_LE(std::abs(o.z), 0.032f + 1e-6f);
  }
  // The upper bounds would also hold for a camera that never moved, so a real displacement is
  // required as well.
  EXPECT_GT(largest, 0.01f);
  EXPECT_FALSE(jitter->isshakeCamera);
  EXPECT_EQ(camera->transform()->localPosition(), kRest);
  // The request's values are back for the next shake.
  EXPECT_EQ(jitter->shakeTime, 1);
  EXPECT_EQ(jitter->shakeX, 0.04f);
}

TEST_F(CameraShakeTest, AStepNeedsMoreThanOneFrameOfTimeSinceTheLast) {
  // The second kind starts on the camera the first one left, which works because each round runs
  // on to the end of its shake and checks the rest position.
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "jitter" : "steps");
    if (kind == 0) {
      jitter->ShakeCamera(1, 30, 0, 0.04f, 0.04f, 0, Constant(1));
    } else {
      steps->ShakeCamera(5, 1, 1, 30, 0, 1);
      // The step shaker starts in the frame after the call. A tiny frame lets it start, and its
      // frame time is then set back to 0, so both kinds begin counting from nothing.
      Frames(1, 1e-4);  // starts
      steps->frameTime = 0;
    }
    // At 30 steps a second one step is worth 1/30 s. Exactly that much time must not move the
    // camera; the further 0.0001 s takes the sum past the limit.
    Frames(1, 1.0 / 30.0);
    EXPECT_EQ(Offset(), Engine::Vector3::zero());
    Frames(1, 1e-4);
    EXPECT_NE(Offset(), Engine::Vector3::zero());
    Frames(40, 1.0 / 30.0);
    EXPECT_EQ(camera->transform()->localPosition(), kRest);
  }
}

TEST_F(CameraShakeTest, StepsAreTheAmplitudeLessItsShareAndEachFullBagReturnsToRest) {
  // Amplitudes are 50 along z and 10 along x. One second at 30 steps gives 30 steps, so each step
  // is shortened by a thirtieth: 50 - 1.667 = 48.333 and 10 - 0.333 = 9.667.
  steps->ShakeCamera(50, 10, 1, 30, 0, 7);
  EXPECT_EQ(steps->indexs, (std::vector<int32_t>{0, 1, 2, 3}));
  // Even without delay nothing happens within the call.
  EXPECT_FALSE(steps->isshakeCamera);
  Frames(1);
  EXPECT_TRUE(steps->isshakeCamera);
  const float x = 10 - 10.0f / 30.0f;
  const float z = 50 - 50.0f / 30.0f;
  EXPECT_NEAR(x, 9.667f, 1e-3f);
  std::vector<Engine::Vector3> seen;
  // Runs until all four entries of the bag are drawn. Frames are shorter than a step, so some
  // bring no move and are skipped.
  while (steps->zpIndex < 4) {
    const Engine::Vector3 before = camera->transform()->localPosition();
    Frames(1);
    const Engine::Vector3 d = camera->transform()->localPosition() - before;
    if (d == Engine::Vector3::zero()) continue;
    EXPECT_NEAR(std::abs(d.x), x, 1e-4f);
    EXPECT_NEAR(std::abs(d.z), z, 1e-4f);
    // Two steps share a diagonal when the signs of both x and z agree. Four steps without a repeat
    // use each diagonal once, so their sum is zero.
    for (const Engine::Vector3& s : seen) EXPECT_FALSE(s.x * d.x > 0 && s.z * d.z > 0) << "a direction drawn twice";
    seen.push_back(d);
  }
  EXPECT_NEAR(Offset().magnitude(), 0, 1e-4f);
  Frames(70);
  EXPECT_FALSE(steps->isshakeCamera);
  EXPECT_EQ(steps->zpIndex, 0);
  EXPECT_EQ(camera->transform()->localPosition(), kRest);
}

// Shakes draw from the engine's random only: a fixed state gives a fixed series.
TEST_F(CameraShakeTest, ASeededEngineRandomGivesAFixedSeries) {
  // The golden values hang on the number and order of random draws as well as on the seed, so an
  // added or moved draw changes the offsets after it.
  Engine::Random::InitState(2024);
  jitter->ShakeCamera(0.2f, 30, 0.03f, 0.04f, 0.04f, 0, Engine::AnimationCurve::Linear(0, 1, 1, 0));
  // 15 frames are 0.25 s, so the shake of 0.2 s is over before the step shaker takes the camera.
  Frames(15, 1.0 / 60.0);
  // 0.2 s at 30 steps a second make 6 steps, so the shares are sixths: 5 - 5/6 = 4.1667 along z
  // and 1 - 1/6 = 0.8333 along x.
  steps->ShakeCamera(5, 1, 0.2f, 30, 0, 1);
  Frames(15, 1.0 / 60.0);
  std::vector<Engine::Vector3> offsets;
  for (const Engine::CameraRecord& r : Engine::Journal::CameraMoves()) offsets.push_back(r.localPosition - kRest);
  // Four jitter steps fading with the curve, its end at rest; four diagonal steps and the end.
  const std::vector<Engine::Vector3> golden = {{-0.0266281962f, 0, -0.0292310715f},
                                               {0.00646424294f, 0, 0.00484037399f},
                                               {-0.00973218679f, 0, 0.000360965729f},
                                               {-0.00325536728f, 0, -0.00142097473f},
                                               {0, 0, 0},
                                               {-0.833333313f, 0, 4.16666651f},
                                               {-1.66666663f, 0, 0},
                                               {-0.833333313f, 0, 4.16666651f},
                                               {0, 0, 0},
                                               {0, 0, 0}};
  // Sizes must match before the loop, which indexes both lists with one counter.
  ASSERT_EQ(offsets.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) {
    EXPECT_NEAR(offsets[i].x, golden[i].x, 1e-6f) << i;
    EXPECT_NEAR(offsets[i].z, golden[i].z, 1e-6f) << i;
  }
}

TEST_F(CameraShakeTest, NoPositiveFpsTakesNoStepsLogsOnceAndEndsAtRest) {
  for (float fps : {0.0f, -30.0f}) {
    for (int kind = 0; kind < 2; ++kind) {
      SCOPED_TRACE(std::to_string(fps) + (kind == 0 ? " jitter" : " steps"));
      // A recorder for each case keeps the messages of earlier cases out of the count.
      Engine::LogRecorder here;
      if (kind == 0)
        jitter->ShakeCamera(0.5f, fps, 0.03f, 0.04f, 0.04f, 0, Constant(1));
      else
        steps->ShakeCamera(5, 1, 0.5f, fps, 0, 1);
      // 40 frames are 0.67 s, past the end of the 0.5 s shake, so the single message also shows
      // that it is not repeated every frame.
      for (int i = 0; i < 40; ++i) {
        Frames(1);
        EXPECT_EQ(camera->transform()->localPosition(), kRest);
      }
      EXPECT_FALSE(jitter->isshakeCamera || steps->isshakeCamera);
      EXPECT_EQ(here.Count("takes no steps"), 1u);
    }
  }
}

// A request during a jitter shake starts from where the camera is: the offset of that moment
// becomes the new rest, and the camera ends there.
TEST_F(CameraShakeTest, AJitterRequestDuringAShakeRestsWhereTheCameraWas) {
  jitter->ShakeCamera(1, 30, 0.03f, 0.04f, 0.04f, 0, Constant(1));
  Frames(10);
  const Engine::Vector3 displaced = camera->transform()->localPosition();
  // If the camera happened to be at rest here, the old and the new rest would be the same and the
  // checks below would prove nothing.
  ASSERT_NE(displaced, kRest);
  jitter->ShakeCamera(0.3f, 30, 0.03f, 0.04f, 0.04f, 0, Constant(1));
  EXPECT_EQ(jitter->initV3, displaced);
  Frames(30);
  EXPECT_FALSE(jitter->isshakeCamera);
  EXPECT_EQ(camera->transform()->localPosition(), displaced);
}

TEST_F(CameraShakeTest, ADelayedStartGoesWithItsShaker) {
  jitter->ShakeCamera(1, 30, 0.03f, 0.04f, 0.04f, 0.1f, Constant(1));
  steps->ShakeCamera(5, 1, 1, 30, 0.1f, 1);
  // Three frames are 0.05 s, half the delay, so both starts are still pending when the shakers are
  // destroyed.
  Frames(3);
  EXPECT_FALSE(jitter->isshakeCamera || steps->isshakeCamera);
  Engine::Object::Destroy(jitter);
  Engine::Object::Destroy(steps);
  Frames(30);
  EXPECT_EQ(camera->transform()->localPosition(), kRest);
  EXPECT_TRUE(Engine::Journal::CameraMoves().empty());
}

TEST_F(CameraShakeTest, TriggersShakeTheBattleCameraWhenTheirObjectStarts) {
  Make<CameraShake>("Shake", [](CameraShake& t) {
    t.shakeTime = 0.5f;
    t.delayTime = 0;
    t.animationCurve = Constant(1);
  });
  Make<CameraShake2>("Shake2", [](CameraShake2& t) { t.delayTime = 0; });
  Frames(1);
  EXPECT_TRUE(jitter->isshakeCamera);
  EXPECT_EQ(jitter->init_shakeTime, 0.5f);
  EXPECT_TRUE(steps->isshakeCamera);
  // The callback sets nothing but the delay, so 50 and 10 are defaults.
  EXPECT_EQ(steps->maxY, 50);
  EXPECT_EQ(steps->maxX, 10);
}

TEST_F(CameraShakeTest, ATriggerWithoutCentreOrShakerShakesNothing) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
  };
  // The shakers' case comes last because destroying them cannot be undone, while the centre and
  // its camera are restored at the top of each round.
  const std::vector<Case> cases = {
      {"no centre", [&] { BattleFxCenter::instance = nullptr; }},
      {"no camera", [&] { centre->mainCamera = nullptr; }},
      {"no shakers",
       [&] {
         Engine::Object::DestroyImmediate(jitter);
         Engine::Object::DestroyImmediate(steps);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFxCenter::instance = centre;
    centre->mainCamera = camera;
    c.breakIt();
    Make<CameraShake>("Shake", [](CameraShake& t) { t.delayTime = 0; });
    Make<CameraShake2>("Shake2", [](CameraShake2& t) { t.delayTime = 0; });
    Frames(20);
    EXPECT_EQ(camera->transform()->localPosition(), kRest);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
