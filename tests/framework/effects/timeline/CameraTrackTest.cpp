// The camera track over an engine camera: the blend of its clips, the recorded pose, the view
// lock and the restore at the graph's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/timeline/CameraTrack.h"
#include "framework/effects/timeline/OneTrackDirector.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Testing::EvaluateAt;

using Engine::AnimationCurve;
using Engine::Vector3;

// Drives a camera track with hand-set times and checks the pose it writes, the lock events it
// sends and what it puts back when the graph ends. A test lists its clips as plain rows; the
// fixture turns them into a track and a director, EvaluateAt runs one frame, and the test then
// reads the camera and the collected lock events. The recorded pose is the base of most expected
// values, so it has to be on the camera before the first frame that sees the camera bound.
struct Clip {
  double start;
  double duration;
  CameraClipSettings settings;
  double easeIn = 0;
  double easeOut = 0;
};

// The tolerance is absolute and per axis, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraTrackTest : public Testing::EngineTest {
 protected:
  static constexpr Vector3 kRecordedPos{100, 200, -10};
  static constexpr float kRecordedSize = 5;

  void SetUp() override {
    EngineTest::SetUp();
    listener_ = CallBackFunctionWithObject::Named(
        nullptr, "CameraTrackTest.lock", [this](const Payload& p) { locks.push_back(p.AsBool(true) ? 1 : 0); });
    EventCenter::instance().AddListener(GameEventTypeDefine::NormalLockView, listener_);
    // The camera stands under a moved parent: the track writes its local position.
    Engine::GameObject* rig = Engine::GameObject::Create("CameraRig");
    // The offset tells local from world space: a write of (8, 0, 0) as a world position would read
    // back as local x -992.
    rig->transform()->SetLocalPosition({1000, 0, 0});
    Engine::GameObject* lens = Engine::GameObject::Create("Camera", rig->transform());
    lens->transform()->SetLocalPosition(kRecordedPos);
    camera = lens->AddComponent<Engine::Camera>();
    camera->orthographicSize = kRecordedSize;
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to leave the event center before the fixture
    // is destroyed.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::NormalLockView, listener_);
    EngineTest::TearDown();
  }

  Engine::PlayableDirector* Director(const std::vector<Clip>& clips) {
    track = std::make_shared<CameraTrack>("Camera");
    for (const Clip& c : clips) {
      auto asset = std::make_shared<CameraClipAsset>();
      // Assigning through the settings reference replaces just the settings part of the clip's
      // template.
      static_cast<CameraClipSettings&>(asset->template_) = c.settings;
      track->clips.push_back({c.start, c.duration, asset, c.easeIn, c.easeOut});
    }
    // Passes a copy of the pointer; the member must stay set because the tests use its address as
    // the binding key.
    return Testing::OneTrackDirector(track);
  }
  // A director over `clips` bound to the camera, back at its recorded pose.
  Engine::PlayableDirector* BoundDirector(const std::vector<Clip>& clips) {
    // The cases of one test share one camera, so the pose left by the previous case is wiped here,
    // before the new graph records it as the default.
    camera->transform()->SetLocalPosition(kRecordedPos);
    camera->orthographicSize = kRecordedSize;
    Engine::PlayableDirector* director = Director(clips);
    director->SetGenericBinding(track.get(), camera);
    return director;
  }
  Vector3 position() const { return camera->transform()->localPosition(); }

  // A raw pointer: once a test destroys the camera's object, neither this nor position() may be
  // used.
  Engine::Camera* camera = nullptr;
  // The track of the latest Director call; each call replaces it, and a binding made for the old
  // track does not carry over to the new one.
  std::shared_ptr<CameraTrack> track;
  std::vector<int> locks;  // 1 true, 0 false

 private:
  CallBackFunctionWithObject listener_;
};

TEST_F(CameraTrackTest, TheMixerWritesTheWeightedSumsOfTheFlaggedChannels) {
  const CameraClipSettings move{.changePos = true, .startPos = {0, 0, 0}, .endPos = {8, 0, 0}};
  const CameraClipSettings hold{.changePos = true, .startPos = {0, 4, 0}, .endPos = {0, 4, 0}};
  const CameraClipSettings moveAndZoom{
      .changePos = true, .endPos = {40, 0, 0}, .changeSize = true, .startSize = 1, .endSize = 3};
  // Sizes are factors of the recorded size, not absolute values: at progress 0.5 the factor is
  // 1.5, and 1.5 × 5 gives 7.5.
  const CameraClipSettings zoom{.changeSize = true, .startSize = 1, .endSize = 2};
  // Both curves leave 0..1 on purpose. Without the clamp, -0.6 would give 3 - 0.6 × 6 = -0.6 on
  // each axis instead of 3, and a curve value of 2 would give factor 3 and size 15 instead of 10.
  const CameraClipSettings outOfRange{.changePos = true,
                                      .posCurve = AnimationCurve::Linear(0, -1, 1, 3),
                                      .startPos = {3, 3, 3},
                                      .endPos = {9, 9, 9},
                                      .changeSize = true,
                                      .sizeCurve = AnimationCurve::Linear(0, 2, 1, 2),
                                      .startSize = 1,
                                      .endSize = 2};
  // No start position is needed here: at progress 0.25 the recorded (100, 200, -10) has lost a
  // quarter on its way to the origin, which leaves (75, 150, -7.5).
  const CameraClipSettings fromRecorded{.changePos = true, .fromDefaultPos = true, .endPos = {0, 0, 0}};
  struct Case {
    const char* name;
    std::vector<Clip> clips;
    double at;
    Vector3 position;
    float size;
  };
  // In the first row the move clip has reached x 7 and the hold clip stands at y 4, so the sums
  // are 0.25 × 7 = 1.75 and 0.75 × 4 = 3.
  const std::vector<Case> cases = {
      // Weights 0.25 and 0.75; progress 0.875 and 0.375.
      {"overlapping clips add by weight", {{0, 2, move}, {1, 2, hold}}, 1.75, {1.75f, 3, 0}, kRecordedSize},
      // Weight 0.5 half-way through the ease-in, progress 0.25: (10, 0, 0) and 7.5, halved.
      {"a clip at weight 0.5 writes half, no defaults mixed in", {{0, 2, moveAndZoom, 1}}, 0.5, {5, 0, 0}, 3.75f},
      {"size clips never write the position", {{0, 2, zoom}}, 1, kRecordedPos, 7.5f},
      {"startSize 1 endSize 2 starts at the recorded size", {{0, 2, zoom}}, 0, kRecordedPos, kRecordedSize},
      {"startSize 1 endSize 2 nears twice the recorded size", {{0, 2, zoom}}, 1.999, kRecordedPos, 9.9975f},
      // The position curve gives -0.6 at progress 0.1, the size curve 2 everywhere.
      {"curve values clamp to 0..1", {{0, 2, outOfRange}}, 0.2, {3, 3, 3}, 10},
      {"fromDefaultPos starts at the recorded position", {{0, 2, fromRecorded}}, 0.5, {75, 150, -7.5f}, kRecordedSize},
      // The position clip is not active (weight 0) yet marks the channel: its empty sum is written.
      {"a flagged clip at weight 0 still writes its channel", {{0, 1, zoom}, {2, 1, move}}, 0.5, {0, 0, 0}, 7.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayableDirector* director = BoundDirector(c.clips);
    EvaluateAt(director, c.at);
    ExpectNear(position(), c.position);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    // Removes this case's director, so that no older graph is left over the camera when the next
    // case resets and binds it.
    Engine::Object::DestroyImmediate(director->gameObject());
  }
}

TEST_F(CameraTrackTest, TheViewIsLockedFromTheFirstFrameWithACameraUntilTheGraphEnds) {
  const CameraClipSettings move{.changePos = true, .endPos = {8, 0, 0}};
  // Plain Director, not BoundDirector: the first evaluation must run with no binding at all.
  Engine::PlayableDirector* director = Director({{0, 2, move}});
  EvaluateAt(director, 0.5);
  // Another kind of object counts as none: nothing is written, nothing locked, tried again later.
  director->SetGenericBinding(track.get(), camera->transform());
  EvaluateAt(director, 0.5);
  EXPECT_TRUE(locks.empty());
  ExpectNear(position(), kRecordedPos);

  director->SetGenericBinding(track.get(), camera);
  EvaluateAt(director, 1);
  EvaluateAt(director, 1.5);
  // Two frames ran with the camera bound, yet one lock event came: it is sent when the camera is
  // taken, not per frame. At 1.5 of 2 s the progress is 0.75, hence x 6.
  EXPECT_EQ(locks, std::vector<int>{1});
  ExpectNear(position(), {6, 0, 0});

  director->Stop();
  EXPECT_EQ(locks, (std::vector<int>{1, 0}));
  ExpectNear(position(), kRecordedPos);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kRecordedSize);
}

TEST_F(CameraTrackTest, TheLastClipsFlagsDecideWhatIsPutBack) {
  // The return flags are left alone here and count as set; the two copies below each switch one
  // off.
  const CameraClipSettings restoring{.changePos = true, .endPos = {8, 0, 0}, .changeSize = true, .endSize = 2};
  CameraClipSettings keepPosition = restoring;
  keepPosition.returnToDefaultPosition = false;
  CameraClipSettings keepSize = restoring;
  keepSize.returnToDefaultSize = false;
  struct Case {
    const char* name;
    std::vector<Clip> clips;
    bool positionBack;
    bool sizeBack;
  };
  // Playback stops at 1 s, so the second clip never becomes active, and still its flags decide. In
  // the first row the running clip asks to keep the position, but the last one restores it.
  const std::vector<Case> cases = {
      {"both restored", {{0, 2, keepPosition}, {2, 2, restoring}}, true, true},
      {"the last clip keeps the position", {{0, 2, restoring}, {2, 2, keepPosition}}, false, true},
      {"the last clip keeps the size", {{0, 2, restoring}, {2, 2, keepSize}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayableDirector* director = BoundDirector(c.clips);
    // Inside the first clip: position (4, 0, 0), size 7.5.
    EvaluateAt(director, 1);
    director->Stop();
    ExpectNear(position(), c.positionBack ? kRecordedPos : Vector3{4, 0, 0});
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.sizeBack ? kRecordedSize : 7.5f);
    Engine::Object::DestroyImmediate(director->gameObject());
  }
}

TEST_F(CameraTrackTest, ACameraDestroyedBeforeTheEndStillFreesTheView) {
  Engine::PlayableDirector* director = BoundDirector({{0, 2, {.changePos = true}}});
  EvaluateAt(director, 0.5);
  // Takes the camera and its transform away while the graph still runs. Stop then has no pose to
  // restore, but the unlock must go out all the same, or the view would stay locked after the
  // cut-scene.
  Engine::Object::DestroyImmediate(camera->gameObject());
  director->Stop();
  EXPECT_EQ(locks, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace Veyrun
