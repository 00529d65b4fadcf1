#pragma once
// A blending track family that moves, turns and scales its bound transform between the values
// written in its clips, in local space. A clip may start from, or return to, the values the
// object had when the track first ran; an easing choice shapes each clip's progress.

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "framework/effects/timeline/TimelineFamily.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"

namespace Veyrun {

// A clip's settings (as its template) and its run-time state in one director.
class TransformValueTweenBehaviour : public Engine::PlayableBehaviour {
 public:
  enum class TweenType { Linear = 0, Deceleration = 1, Harmonic = 2, Custom = 3 };
  static constexpr float k_RightAngleInRads = 1.5707964f;

  Engine::Vector3 startPosition;
  Engine::Vector3 endPosition;
  Engine::Vector3 startRotation;  // Euler angles, degrees
  Engine::Vector3 endRotation;    // Euler angles, degrees
  Engine::Vector3 startScale;
  Engine::Vector3 endScale;
  bool fromDefault = false;  // every tweened channel starts from the value recorded on the first frame
  bool toDefault = false;    // every tweened channel ends at the recorded value
  bool tweenPosition = true;
  bool tweenRotation = false;
  bool tweenScale = false;
  TweenType tweenType = TweenType::Linear;
  Engine::AnimationCurve customCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Where this frame's blend starts from.
  Engine::Vector3 startingPosition;
  Engine::Vector3 startingScale;
  Engine::Quaternion startingRotation;

  // The eased progress at clip progress `t`; 0 (and an error logged) for a custom curve that does
  // not run from (0, 0) to (1, 1).
  float EvaluateCurrentCurve(float t) const;
  // The custom curve's first key is at about (0, 0) and its last at about (1, 1).
  bool IsCustomCurveNormalised() const;

  // Reloads the working start values from the clip's settings.
  void PrepareFrame(Engine::PlayableDirector& director) override;

 private:
  Engine::AnimationCurve m_LinearCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::AnimationCurve m_DecelerationCurve{{0, 0, -k_RightAngleInRads, k_RightAngleInRads}, {1, 1, 0, 0}};
  Engine::AnimationCurve m_HarmonicCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

// The clip copies its template's settings into a fresh behaviour; the preset curves are the new
// behaviour's own.
class TransformValueTweenClip final : public TemplateClipAsset<TransformValueTweenBehaviour> {
 public:
  using TemplateClipAsset::TemplateClipAsset;

  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
};

// Blends every clip into the bound transform each frame; the first frame records the object's
// values, which clips with `fromDefault` / `toDefault` use. Nothing is restored at the end.
class TransformValueTweenMixerBehaviour final : public Engine::MixerBehaviour {
 public:
  bool m_FirstFrameHappened = false;
  Engine::Vector3 defaultScale;
  Engine::Vector3 defaultPosition;
  Engine::Quaternion defaultRotation;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                    std::span<const Engine::MixerInput> inputs) override;
  // Forgets the recorded values: playing again records afresh.
  void OnPlayableDestroy(Engine::PlayableDirector& director) override;

  // The unit rotation of `q`; the identity, with a warning, for one of no (or no finite) length.
  Engine::Quaternion NormalizeQuaternion(Engine::Quaternion q) const;
  Engine::Quaternion ScaleQuaternion(Engine::Quaternion q, float factor) const;
  Engine::Quaternion AddQuaternions(Engine::Quaternion a, Engine::Quaternion b) const;
  float QuaternionMagnitude(Engine::Quaternion q) const;
};

class TransformValueTweenTrack final : public BlendingTrack<TransformValueTweenMixerBehaviour> {
 public:
  explicit TransformValueTweenTrack(std::string name = {})
      : BlendingTrack(std::move(name), Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Transform)) {}
};

}  // namespace Veyrun
