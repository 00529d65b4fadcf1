#pragma once
// What the two camera track families share: a clip's settings, the mixer's recorded defaults and
// restore flags, and the blend of one frame. The families differ only in what they bind and
// write (an engine camera, or the exploration scene's virtual camera and its lens).
//
// The blend is a plain weighted sum over every input, whatever its weight: no normalising and no
// share of the recorded defaults, so weights adding up to less than 1 pull the values toward zero.
// A channel counts as touched as soon as one clip of the track moves it, even at weight 0.

#include <cstdint>
#include <span>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Timeline.h"

namespace Veyrun {

// One camera clip's settings, in their authored order.
struct CameraClipSettings {
  bool changePos = false;
  // The move starts at the recorded position, not at `startPos`.
  bool fromDefaultPos = false;
  // Clip progress to move progress.
  Engine::AnimationCurve posCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::Vector3 startPos{};
  Engine::Vector3 endPos{};
  bool changeSize = false;
  // Clip progress to zoom progress.
  Engine::AnimationCurve sizeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Multiples of the recorded size.
  float startSize = 1;
  float endSize = 1;
  // Put back when the graph is destroyed (the track's last clip decides).
  bool returnToDefaultPosition = true;
  bool returnToDefaultSize = true;
};

// What a camera mixer keeps from the frame it took its object to the graph's end.
struct CameraMixerState {
  Engine::Vector3 defaultCameraPos;
  float defaultCameraSize = 0;
  // The last clip's flags; nothing is restored before a clip was mixed.
  bool returnToDefaultPosition = false;
  bool returnToDefaultSize = false;
};

// The view lock a camera mixer holds from the frame it takes its object to the graph's end, raised
// on the bus as event `eventId` with true, then false. Freed at the end even when the recorded
// object went first, so the view never stays locked.
class CameraViewLock {
 public:
  explicit CameraViewLock(int32_t eventId) : eventId_(eventId) {}
  // Raises true (again on each new record).
  void Hold();
  // Raises false once, when held.
  void Free();

 private:
  int32_t eventId_;
  bool held_ = false;
};

// One frame's weighted sums.
struct CameraBlend {
  Engine::Vector3 position;
  float size = 0;
  bool positionTouched = false;
  bool sizeTouched = false;
};

// Adds one clip at `weight` to the sums; `posValue` and `sizeValue` are its curves at its progress
// (clamped here). Copies the clip's restore flags into `state`.
void MixCameraClip(CameraBlend& blend, CameraMixerState& state, const CameraClipSettings& clip, float weight,
                   float posValue, float sizeValue);

// The blend of every input in clip order; `B` is the family's behaviour (a CameraClipSettings
// with EvaluatePosCurrentCurve and EvaluateSizeCurrentCurve). Inputs of another class add nothing.
template <class B>
CameraBlend BlendCameraInputs(std::span<const Engine::MixerInput> inputs, CameraMixerState& state) {
  CameraBlend blend;
  for (const Engine::MixerInput& input : inputs) {
    B* clip = input.As<B>();
    if (!clip) continue;
    const float t = input.state.progress();
    const float posValue = clip->changePos ? clip->EvaluatePosCurrentCurve(t) : 0.f;
    const float sizeValue = clip->changeSize ? clip->EvaluateSizeCurrentCurve(t) : 0.f;
    MixCameraClip(blend, state, *clip, input.state.weight, posValue, sizeValue);
  }
  return blend;
}

}  // namespace Veyrun
