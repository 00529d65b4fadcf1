// The transform tween track: clips move, turn and scale the bound transform in local space,
// blended by their weights, from and to the values recorded on the track's first frame.

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/timeline/TransformValueTween.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::PlayableDirector;
using Engine::Quaternion;
using Engine::TimelineClip;
using Engine::Vector3;
using TweenType = TransformValueTweenBehaviour::TweenType;

// Checks the transform tween by evaluating a director at chosen times and reading back the
// target's local position, rotation and scale. Clip wraps a behaviour's settings into a timeline
// clip, Play puts the clips on a fresh track bound to the target, and At runs one frame. The first
// frame with a bound transform is special: it records the object's values and starts the clips
// from them. Many tests therefore spend a frame at time 0 before the one they measure.
constexpr const char* kNotNormalised = "Custom Curve is not normalised.  Curve must start at 0,0 and end at 1,1.";
// The log is counted by these texts, so they have to follow the wording that the code under test
// prints.
constexpr const char* kZeroMagnitude = "Cannot normalize a quaternion with zero magnitude.";

::testing::AssertionResult Near(Vector3 got, Vector3 want, float tolerance = 1e-5f) {
  if (std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance &&
      std::fabs(got.z - want.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << want.x
                                       << ", " << want.y << ", " << want.z << ")";
}

// A clip from 0 to 2 seconds that tweens its position from (0, 0, 0) to (10, 0, 0) unless the
// case's edit says otherwise.
TransformValueTweenBehaviour Moving() {
  TransformValueTweenBehaviour clip;
  clip.endPosition = {10, 0, 0};
  return clip;
}

TimelineClip Clip(const TransformValueTweenBehaviour& settings, double start = 0, double duration = 2,
                  double easeIn = 0) {
  // Takes a copy of the settings, so a test may change or reuse its own object afterwards. With an
  // ease-in the weight climbs from 0 to 1 over that many seconds.
  return {start, duration, std::make_shared<TransformValueTweenClip>(settings), easeIn, 0};
}

class TransformValueTweenTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* cut = GameObject::Create("CutScene");
    director = cut->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    target = GameObject::Create("target");
    // Recording begins after the scene is set up, so the counts concern what the test itself
    // causes.
    log = std::make_unique<Engine::LogRecorder>();
  }

  // Plays `clips` on one tween track bound to the target's transform.
  void Play(std::vector<TimelineClip> clips) {
    // May be called again on the same director, as the tables of cases do: each call brings a new
    // timeline and a new track. Bindings are keyed by the track, so the new one has to be bound
    // again.
    auto asset = std::make_shared<Engine::TimelineAsset>();
    track = std::make_shared<TransformValueTweenTrack>("tween");
    track->clips = std::move(clips);
    asset->tracks = {track};
    director->SetPlayableAsset(asset);
    director->SetGenericBinding(track.get(), target->transform());
  }

  void At(double time) {
    director->time = time;
    director->Evaluate();
  }

  Engine::Transform* place() { return target->transform(); }

  PlayableDirector* director = nullptr;
  GameObject* target = nullptr;
  std::shared_ptr<TransformValueTweenTrack> track;
  std::unique_ptr<Engine::LogRecorder> log;
};

TEST_F(TransformValueTweenTest, OneClipOfFullWeightWritesItsEasedValues) {
  struct Case {
    const char* name;
    std::function<void(TransformValueTweenBehaviour&)> edit;
    Vector3 standing;  // where the object stands before the track first runs
    double at;
    Vector3 position, scale;  // worked by hand
  };
  const std::vector<Case> cases = {
      {"linear, half-way", [](auto&) {}, {}, 1, {5, 0, 0}, Vector3::one()},
      // Hermite from slope 1.5707964 to 0: 0.125 × 1.5707964 + 0.5.
      {"deceleration runs ahead", [](auto& c) { c.tweenType = TweenType::Deceleration; }, {}, 1,
       {6.9634955f, 0, 0}, Vector3::one()},
      // 3s² − 2s³ at a quarter.
      {"harmonic eases in", [](auto& c) { c.tweenType = TweenType::Harmonic; }, {}, 0.5, {1.5625f, 0, 0},
       Vector3::one()},
      {"a custom curve above 1 is clamped",
       [](auto& c) {
         c.tweenType = TweenType::Custom;
         // At 0.5 s the progress is 0.25, exactly on the key of value 2. The clamp turns it into
         // 1, which is the end position; unclamped, x would be 20. The end keys stay at the
         // corners, so the curve still counts as normalised.
         c.customCurve = AnimationCurve{{0, 0}, {0.25f, 2}, {1, 1}};
       },
       {}, 0.5, {10, 0, 0}, Vector3::one()},
      {"a custom curve below 0 is clamped",
       [](auto& c) {
         c.tweenType = TweenType::Custom;
         // At 1 s the progress is 0.5, on the key of value -1; clamped to 0 it leaves the start
         // position.
         c.customCurve = AnimationCurve{{0, 0}, {0.5f, -1}, {1, 1}};
       },
       {}, 1, {0, 0, 0}, Vector3::one()},
      {"from the recorded value", [](auto& c) { c.fromDefault = true; }, {4, 0, 0}, 1, {7, 0, 0}, Vector3::one()},
      {"to the recorded value",
       [](auto& c) {
         // Half-way from (0, 2, 0) to the recorded (4, 0, 0) is (2, 1, 0); the end position of
         // (10, 0, 0) set by Moving is ignored.
         c.startPosition = {0, 2, 0};
         c.toDefault = true;
       },
       {4, 0, 0}, 1, {2, 1, 0}, Vector3::one()},
      {"from and to the recorded value holds it",
       [](auto& c) {
         c.fromDefault = true;
         c.toDefault = true;
       },
       {4, 2, 0}, 1.5, {4, 2, 0}, Vector3::one()},
      {"default zero scales shrink to nothing",
       [](auto& c) {
         // Neither scale is set, so both ends are zero. The position tween is off, and the object
         // has to stay at x 3.
         c.tweenPosition = false;
         c.tweenScale = true;
       },
       {3, 0, 0}, 2, {3, 0, 0}, Vector3::zero()},
      {"scale and position together",
       [](auto& c) {
         c.tweenScale = true;
         c.startScale = {1, 1, 1};
         c.endScale = {3, 1, 1};
       },
       {}, 1, {5, 0, 0}, {2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransformValueTweenBehaviour settings = Moving();
    c.edit(settings);
    // The target is shared by the cases, so its pose is set again before the first frame of the
    // new graph records it.
    place()->SetLocalPosition(c.standing);
    place()->SetLocalScale(Vector3::one());
    Play({Clip(settings)});
    At(0);  // the first frame records the object and starts every clip from it
    At(c.at);
    EXPECT_TRUE(Near(place()->localPosition(), c.position));
    EXPECT_TRUE(Near(place()->localScale(), c.scale));
  }
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
  EXPECT_EQ(log->CountOf(Engine::LogType::Warning), 0u);
}

TEST_F(TransformValueTweenTest, TheFirstFrameStartsEveryClipFromWhereTheObjectStands) {
  place()->SetLocalPosition({2, 0, 0});
  Play({Clip(Moving())});
  At(1);
  EXPECT_TRUE(Near(place()->localPosition(), {6, 0, 0}));  // 2 + (10 − 2) × 0.5
  // The same time gives another value on the second frame: the start is now the clip's own 0
  // rather than the object's 2, so x is 0 + 10 × 0.5 = 5.
  At(1);
  EXPECT_TRUE(Near(place()->localPosition(), {5, 0, 0})) << "later frames start from the clip's own start";
}

TEST_F(TransformValueTweenTest, APartialWeightBlendsWithTheObjectAndTheNextFrameStartsFromTheBlend) {
  place()->SetLocalPosition({2, 0, 0});
  Play({Clip(Moving(), 0, 2, /*easeIn=*/2)});
  At(0);
  EXPECT_TRUE(Near(place()->localPosition(), {2, 0, 0})) << "weight 0 keeps the object";
  // What the weights leave over is filled from the object's current position: 0.5 × 2 + 0.5 × 5 =
  // 3.5.
  At(1);  // weight 0.5, the clip at 5
  EXPECT_TRUE(Near(place()->localPosition(), {3.5f, 0, 0}));
  // The object's share now comes from the 3.5 written one frame earlier, not from the recorded 2:
  // 0.25 × 3.5 + 0.75 × 7.5 = 6.5. Under a partial weight the result thus depends on which frames
  // were evaluated before.
  At(1.5);  // weight 0.75, the clip at 7.5, the object at 3.5
  EXPECT_TRUE(Near(place()->localPosition(), {6.5f, 0, 0}));
}

TEST_F(TransformValueTweenTest, RotationClipsTurnTheObjectAndNeverWritePositionOrScale) {
  TransformValueTweenBehaviour turning;
  turning.tweenPosition = false;
  turning.tweenRotation = true;
  turning.endRotation = {0, 90, 0};
  place()->SetLocalPosition({3, 0, 0});
  place()->SetLocalScale({2, 2, 2});
  Play({Clip(turning)});
  At(0);
  At(1);
  const float half = 0.70710678f;
  // Rotating the forward axis avoids comparing quaternions, where q and -q mean the same turn.
  // Half of 90° about y takes (0, 0, 1) to (0.707, 0, 0.707).
  EXPECT_TRUE(Near(place()->localRotation().Rotate({0, 0, 1}), {half, 0, half}));
  At(2);
  EXPECT_TRUE(Near(place()->localRotation().Rotate({0, 0, 1}), {1, 0, 0})) << "a quarter turn about the vertical";
  // The dot product of a quaternion with itself is its squared length, so 1 means unit length.
  EXPECT_NEAR(Quaternion::Dot(place()->localRotation(), place()->localRotation()), 1, 1e-6f);
  // Compared exactly, without a tolerance: channels that are switched off must not be written at
  // all, not even with nearly equal values.
  EXPECT_EQ(place()->localPosition(), (Vector3{3, 0, 0}));
  EXPECT_EQ(place()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformValueTweenTest, RotationsInOppositeHemispheresBlendTheShortWay) {
  // Two held rotations, 170° and −170° about y, overlapping from 1 to 2 s.
  TransformValueTweenBehaviour left, right;
  for (auto* clip : {&left, &right}) {
    clip->tweenPosition = false;
    clip->tweenRotation = true;
  }
  // Start and end are equal, so each clip holds its rotation and the progress has no influence on
  // the blend.
  left.startRotation = left.endRotation = {0, 170, 0};
  right.startRotation = right.endRotation = {0, -170, 0};
  // Guards the premise of the test: the two quaternions must have a negative dot product. Added as
  // they are, their large y parts would cancel and leave a rotation near the identity, which faces
  // forward; one sign has to be flipped before the sum.
  ASSERT_LT(Quaternion::Dot(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0)), 0);
  Play({Clip(left, 0, 2), Clip(right, 1, 2)});
  // Uses up the first frame, in which the clips start from the object's own rotation instead of
  // their settings.
  At(0);
  At(1.5);  // both at weight 0.5
  EXPECT_TRUE(Near(place()->localRotation().Rotate({0, 0, 1}), {0, 0, -1}, 1e-4f))
      << "half-way between them is facing back, not facing forward";
  EXPECT_NEAR(Quaternion::Dot(place()->localRotation(), place()->localRotation()), 1, 1e-6f)
      << "the blend of two unit rotations is stored at unit length";
}

TEST_F(TransformValueTweenTest, ANonNormalisedCustomCurveHoldsProgressAtZeroAndLogsEveryFrame) {
  TransformValueTweenBehaviour settings = Moving();
  settings.tweenType = TweenType::Custom;
  // Starts at 0.1 instead of 0, which is enough for the whole curve to be refused.
  settings.customCurve = AnimationCurve{{0, 0.1f}, {1, 1}};
  Play({Clip(settings)});
  // The last time is the clip's very end, which still evaluates the clip and so still logs: four
  // frames, four errors.
  const double times[] = {0, 0.5, 1, 2};
  for (double t : times) {
    At(t);
    EXPECT_TRUE(Near(place()->localPosition(), {0, 0, 0}));
  }
  EXPECT_EQ(log->Count(kNotNormalised), std::size(times));
  // The same number as above, so the refused curve is the sole source of errors.
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), std::size(times));
}

TEST_F(TransformValueTweenTest, ACustomCurveIsNormalisedWhenItsEndsAreAboutTheCorners) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    bool normalised;
  };
  // The tolerance scales with the values compared. Near 1, an end off by 0.0000005 passes and one
  // off by 0.00001 does not; near 0 hardly any room is left, so 0.0000001 already fails. What lies
  // between the first and last key does not matter, even a value of 3, and a curve without keys is
  // refused.
  const Case cases[] = {
      {"straight", AnimationCurve::Linear(0, 0, 1, 1), true},
      {"any shape between the corners", AnimationCurve{{0, 0}, {0.5f, 3}, {1, 1}}, true},
      {"an end within a millionth", AnimationCurve{{0, 0}, {1, 0.9999995f}}, true},
      {"an end beyond a millionth", AnimationCurve{{0, 0}, {1, 0.99999f}}, false},
      {"a start above zero", AnimationCurve{{0, 0.1f}, {1, 1}}, false},
      {"a start a ten-millionth off zero: near zero only exact counts", AnimationCurve{{0.0000001f, 0}, {1, 1}}, false},
      {"no keys", AnimationCurve{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransformValueTweenBehaviour clip;
    clip.customCurve = c.curve;
    EXPECT_EQ(clip.IsCustomCurveNormalised(), c.normalised);
  }
}

TEST_F(TransformValueTweenTest, AZeroOrNonFiniteRotationWarnsAndTurnsToTheIdentity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Quaternion standing;
    Vector3 endRotation;
    double easeIn;
  };
  const Case cases[] = {
      // From the recorded rotation written with the other sign to the identity: half-way is zero.
      {"opposite signs cancel half-way", {0, 0, 0, -1}, {0, 0, 0}, 0},
      {"a non-finite end rotation", {}, {nan, 0, 0}, 0},
      {"a non-finite object rotation under a partial weight", {nan, 0, 0, 1}, {0, 90, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves all the cases, so an earlier case's warning would otherwise satisfy the
    // count below.
    log->Clear();
    TransformValueTweenBehaviour settings;
    settings.tweenPosition = false;
    settings.tweenRotation = true;
    settings.fromDefault = true;
    settings.endRotation = c.endRotation;
    // Set before the first frame, which records it: with fromDefault this rotation becomes the
    // start of the tween.
    place()->SetLocalRotation(c.standing);
    Play({Clip(settings, 0, 2, c.easeIn)});
    // Half-way through the clip. With an ease-in of 2 s the weight here is 0.5, so the object's
    // own NaN rotation also enters the blend in the last case.
    At(1);
    EXPECT_EQ(place()->localRotation(), Quaternion::identity());
    // At least one, not exactly one: the number of normalisations in a frame is left open.
    EXPECT_GE(log->Count(kZeroMagnitude), 1u);
    EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
  }
}

TEST_F(TransformValueTweenTest, TheRecordedValuesLastForTheGraphAndPlayingAgainRecordsAfresh) {
  TransformValueTweenBehaviour holding = Moving();
  // With both flags set, start and end are the recorded position, so whatever the track writes
  // shows what it has recorded.
  holding.fromDefault = true;
  holding.toDefault = true;
  place()->SetLocalPosition({1, 0, 0});
  Play({Clip(holding)});
  At(0.5);
  // Moves the object behind the track's back; if the track recorded on each frame, it would hold 5
  // from here on.
  place()->SetLocalPosition({5, 0, 0});
  At(1);
  EXPECT_TRUE(Near(place()->localPosition(), {1, 0, 0})) << "held at the value recorded on the first frame";

  director->Stop();
  EXPECT_TRUE(Near(place()->localPosition(), {1, 0, 0})) << "nothing is restored";
  place()->SetLocalPosition({5, 0, 0});
  // Evaluating after Stop builds a new graph, whose first frame records the 5 set just before.
  At(1);
  EXPECT_TRUE(Near(place()->localPosition(), {5, 0, 0}));
}

TEST_F(TransformValueTweenTest, OnlyABoundTransformIsMoved) {
  Play({Clip(Moving())});
  // Undoes the binding that Play made, so this frame runs with nothing bound.
  director->ClearGenericBinding(track.get());
  At(1);
  director->SetGenericBinding(track.get(), target);  // the object, not its transform
  At(1);
  EXPECT_EQ(place()->localPosition(), Vector3::zero());
  // A missing or unsuitable binding is passed over in silence, without an error or a warning.
  EXPECT_TRUE(log->Lines().empty());

  place()->SetLocalPosition({2, 0, 0});
  director->SetGenericBinding(track.get(), place());
  // The frames without a transform did not use up the first one: the start is still taken from the
  // object, 2 + 8 × 0.5 = 6. Otherwise x would be the clip's plain 5.
  At(1);
  EXPECT_TRUE(Near(place()->localPosition(), {6, 0, 0})) << "its first frame is the first one bound";
}

TEST_F(TransformValueTweenTest, EachDirectorCopiesTheClipsSettingsButKeepsItsOwnPresetCurves) {
  TransformValueTweenBehaviour settings = Moving();
  settings.tweenType = TweenType::Deceleration;
  settings.startRotation = {0, 30, 0};
  Play({Clip(settings)});
  At(0);
  // Index 0 is the track's one clip. The cast gives null if the behaviour is of another type,
  // which the next check catches.
  auto* behaviour = dynamic_cast<TransformValueTweenBehaviour*>(director->GetBehaviour(track.get(), 0));
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour->endPosition, (Vector3{10, 0, 0}));
  EXPECT_EQ(behaviour->tweenType, TweenType::Deceleration);
  // Shows that the copy works with the deceleration preset: 0.125 × 1.5707964 + 0.5, where a
  // straight curve would give 0.5.
  EXPECT_FLOAT_EQ(behaviour->EvaluateCurrentCurve(0.5f), 0.69634955f);
  EXPECT_FLOAT_EQ(behaviour->EvaluateCurrentCurve(1), 1);
  // Changes the director's copy; the asset's template is read again below and must still hold 10.
  behaviour->endPosition = {20, 0, 0};
  const auto& asset = static_cast<const TransformValueTweenClip&>(*track->clips[0].asset);
  EXPECT_EQ(asset.template_.endPosition, (Vector3{10, 0, 0})) << "the template is not the director's copy";

  At(1);
  const Quaternion thirty = Quaternion::Euler(0, 30, 0);
  // The first frame had started from the object's unturned rotation; by the second the 30° of the
  // settings are back.
  EXPECT_EQ(behaviour->startingRotation, thirty) << "the prepare step reloads the start from the settings";
}

}  // namespace
}  // namespace Veyrun
