/*
 * Blends position, rotation and scale tweens into one transform. PrepareFrame reloads each
 * behaviour's start values, then the mixer eases each input's progress through its curve, adds up
 * the weighted results per channel and fills the weight short of 1 with the transform's present
 * value. The mixer's first frame differs: it records the object's values as defaults and also uses
 * them as the clips' start values. Destroying the playable makes the next bound frame a first one
 * again.
 */
#include "framework/effects/timeline/TransformValueTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats.
bool Approximately(float a, float b) {
  // Against 1 the tolerance is 0.000001, so 0.9999995 passes. Against 0 the relative part shrinks
  // with the other value, so 0.0000001 fails and only a few of the smallest floats pass.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  // The comparison is strict: without the lower bound on the tolerance, two zeros would give 0 < 0
  // and count as different.
  return std::fabs(b - a) < tolerance;
}

Quaternion EulerRotation(Vector3 degrees) { return Quaternion::Euler(degrees.x, degrees.y, degrees.z); }

// One channel's blend: the weighted values of the inputs that tween it, and their weights.
template <class T>
struct ChannelSum {
  T sum;
  float weight = 0;
  // Set by a clip that tweens the channel, even at weight 0; an untouched channel is not written
  // to the transform.
  bool touched = false;
};

}  // namespace

float TransformValueTweenBehaviour::EvaluateCurrentCurve(float t) const {
  VEYRUN_HOTFIX(&TransformValueTweenBehaviour::EvaluateCurrentCurve, this, t);
  // Checked on each evaluation, so an unusable curve logs an error every time the mixer processes
  // the clip. The returned 0 holds the clip at its start value.
  if (tweenType == TweenType::Custom && !IsCustomCurveNormalised()) {
    Engine::Debug::LogError("Custom Curve is not normalised.  Curve must start at 0,0 and end at 1,1.");
    return 0;
  }
  switch (tweenType) {
    case TweenType::Linear:
      return m_LinearCurve.Evaluate(t);
    case TweenType::Deceleration:
      return m_DecelerationCurve.Evaluate(t);
    case TweenType::Harmonic:
      return m_HarmonicCurve.Evaluate(t);
    default:
      return customCurve.Evaluate(t);
  }
}

bool TransformValueTweenBehaviour::IsCustomCurveNormalised() const {
  VEYRUN_HOTFIX(&TransformValueTweenBehaviour::IsCustomCurveNormalised, this);
  const auto& keys = customCurve.keys();
  // A curve without keys has no start or end to check: it counts as not normalised.
  if (keys.empty()) return false;
  // Only the first and last keys are checked; the curve may leave the range 0 to 1 between them.
  return Approximately(keys.front().time, 0) && Approximately(keys.front().value, 0) &&
         Approximately(keys.back().time, 1) && Approximately(keys.back().value, 1);
}

void TransformValueTweenBehaviour::PrepareFrame(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&TransformValueTweenBehaviour::PrepareFrame, this, director);
  startingPosition = startPosition;
  startingRotation = EulerRotation(startRotation);
  startingScale = startScale;
}

std::unique_ptr<Engine::PlayableBehaviour> TransformValueTweenClip::CreatePlayable() const {
  VEYRUN_HOTFIX(&TransformValueTweenClip::CreatePlayable, this);
  // Copied field by field, unlike the base class, which copies the whole template. A setting added
  // to the behaviour must be added here too, or the playable keeps its default value.
  auto behaviour = std::make_unique<TransformValueTweenBehaviour>();
  behaviour->startPosition = template_.startPosition;
  behaviour->endPosition = template_.endPosition;
  behaviour->startScale = template_.startScale;
  behaviour->endScale = template_.endScale;
  behaviour->startRotation = template_.startRotation;
  behaviour->endRotation = template_.endRotation;
  behaviour->tweenType = template_.tweenType;
  behaviour->customCurve = template_.customCurve;
  behaviour->startingPosition = template_.startingPosition;
  behaviour->startingScale = template_.startingScale;
  behaviour->startingRotation = template_.startingRotation;
  behaviour->tweenPosition = template_.tweenPosition;
  behaviour->tweenRotation = template_.tweenRotation;
  behaviour->tweenScale = template_.tweenScale;
  behaviour->fromDefault = template_.fromDefault;
  behaviour->toDefault = template_.toDefault;
  return behaviour;
}

void TransformValueTweenMixerBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                                                     std::span<const Engine::MixerInput> inputs) {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::ProcessFrame, this, director, binding, inputs);
  Engine::Transform* target = BoundAs<Engine::Transform>(binding);
  if (!target) return;
  // Recorded before this frame writes anything, so the defaults are the values the object had
  // before the mixer changed it.
  if (!m_FirstFrameHappened) {
    defaultScale = target->localScale();
    defaultPosition = target->localPosition();
    defaultRotation = target->localRotation();
  }
  const Vector3 currentScale = target->localScale();
  const Vector3 currentPosition = target->localPosition();
  const Quaternion currentRotation = target->localRotation();

  ChannelSum<Vector3> position, scale;
  // Starts at all zeros because it is a sum; an identity would add a rotation no clip asked for.
  // The first turn meets a dot product of 0 and keeps its sign.
  ChannelSum<Quaternion> rotation{Quaternion{0, 0, 0, 0}};
  auto blendVector = [](ChannelSum<Vector3>& channel, Vector3 from, Vector3 to, float progress, float weight) {
    // From 0 to 10 at progress 0.5 with weight 0.25, this adds 5 * 0.25 = 1.25 and raises the
    // channel's weight by 0.25.
    channel.sum = channel.sum + (from + (to - from) * progress) * weight;
    channel.weight += weight;
    channel.touched = true;
  };
  for (const Engine::MixerInput& input : inputs) {
    TransformValueTweenBehaviour* clip = input.As<TransformValueTweenBehaviour>();
    if (!clip) continue;
    const float weight = input.state.weight;
    // Later frames reload these in the prepare step first, so only the first frame keeps them.
    if (!m_FirstFrameHappened) {
      clip->startingPosition = currentPosition;
      clip->startingScale = currentScale;
      clip->startingRotation = currentRotation;
    }
    const float eased = clip->EvaluateCurrentCurve(input.state.progress());
    // Position and scale use the clamped progress; rotation passes the eased value itself to Lerp.
    const float progress = Clamp01(eased);
    if (clip->tweenPosition) {
      blendVector(position, clip->fromDefault ? defaultPosition : clip->startingPosition,
                  clip->toDefault ? defaultPosition : clip->endPosition, progress, weight);
    }
    if (clip->tweenScale) {
      blendVector(scale, clip->fromDefault ? defaultScale : clip->startingScale,
                  clip->toDefault ? defaultScale : clip->endScale, progress, weight);
    }
    if (clip->tweenRotation) {
      const Quaternion from = clip->fromDefault ? defaultRotation : clip->startingRotation;
      const Quaternion to = clip->toDefault ? defaultRotation : EulerRotation(clip->endRotation);
      // Brought to unit length before weighting, so the weight alone decides how much this clip
      // counts in the sum.
      Quaternion turn = NormalizeQuaternion(Quaternion::Lerp(from, to, eased));
      // q and -q are the same rotation: take the one on the blend's side so it turns the short way.
      if (Quaternion::Dot(rotation.sum, turn) < 0) turn = ScaleQuaternion(turn, -1);
      rotation.sum = AddQuaternions(rotation.sum, ScaleQuaternion(turn, weight));
      rotation.weight += weight;
      rotation.touched = true;
    }
  }

  // The present value takes the remaining weight: a sum of 1.25 at weight 0.25 over a current 8
  // gives 1.25 + 8 * 0.75 = 7.25. At full weight the present value drops out.
  if (position.touched) target->SetLocalPosition(position.sum + currentPosition * (1 - position.weight));
  if (rotation.touched) {
    // The engine's Transform stores a rotation as given, but its rotation arithmetic (Rotate,
    // eulerAngles, Inverse, world rotations) assumes unit length, so the blend is normalised here.
    target->SetLocalRotation(NormalizeQuaternion(
        AddQuaternions(rotation.sum, ScaleQuaternion(currentRotation, 1 - rotation.weight))));
  }
  if (scale.touched) target->SetLocalScale(scale.sum + currentScale * (1 - scale.weight));
  // Reached only with a bound transform, so frames without one do not use up the first-frame step.
  m_FirstFrameHappened = true;
}

void TransformValueTweenMixerBehaviour::OnPlayableDestroy(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::OnPlayableDestroy, this, director);
  // Clearing the flag is enough: the old defaults stay in their fields but are overwritten before
  // they are next read.
  m_FirstFrameHappened = false;
}

Quaternion TransformValueTweenMixerBehaviour::NormalizeQuaternion(Quaternion q) const {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::NormalizeQuaternion, this, q);
  const float magnitude = QuaternionMagnitude(q);
  // The finite test matters for an infinite length, which is above 0 but would scale by 1 /
  // infinity = 0 and turn infinite components into NaN.
  if (std::isfinite(magnitude) && magnitude > 0) return ScaleQuaternion(q, 1 / magnitude);
  Engine::Debug::LogWarning("Cannot normalize a quaternion with zero magnitude.");
  return Quaternion::identity();
}

// Scales the four components, so the result is in general no unit rotation until it is normalised.
// A factor of -1 keeps the same rotation, which the blend relies on when it switches sides.
Quaternion TransformValueTweenMixerBehaviour::ScaleQuaternion(Quaternion q, float factor) const {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::ScaleQuaternion, this, q, factor);
  return {q.x * factor, q.y * factor, q.z * factor, q.w * factor};
}

// A sum by components for weighted blending, not one rotation applied after another; the mixer
// normalises the total before it stores it.
Quaternion TransformValueTweenMixerBehaviour::AddQuaternions(Quaternion a, Quaternion b) const {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::AddQuaternions, this, a, b);
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

float TransformValueTweenMixerBehaviour::QuaternionMagnitude(Quaternion q) const {
  VEYRUN_HOTFIX(&TransformValueTweenMixerBehaviour::QuaternionMagnitude, this, q);
  return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

}  // namespace Veyrun
