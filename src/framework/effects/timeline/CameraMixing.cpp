/*
 * Adds one clip's share to a frame's camera blend and raises the view lock's events.
 */
#include "framework/effects/timeline/CameraMixing.h"

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "framework/effects/timeline/TimelineFamily.h"

namespace Veyrun {

void MixCameraClip(CameraBlend& blend, CameraMixerState& state, const CameraClipSettings& clip, float weight,
                   float posValue, float sizeValue) {
  if (clip.changePos) {
    const float p = Clamp01(posValue);
    const Engine::Vector3 from = clip.fromDefaultPos ? state.defaultCameraPos : clip.startPos;
    // Two clips at weight 0.5 that have reached x 4 and x 8 add up to 2 + 4 = 6.
    blend.position = blend.position + (from + (clip.endPos - from) * p) * weight;
    blend.positionTouched = true;
  }
  if (clip.changeSize) {
    const float s = Clamp01(sizeValue);
    // With a recorded size of 5, factors 1 and 2 and s at 0.5, the clip contributes 7.5 times its
    // weight.
    const float a = state.defaultCameraSize * clip.startSize;
    const float b = state.defaultCameraSize * clip.endSize;
    blend.size += weight * (a + (b - a) * s);
    blend.sizeTouched = true;
  }
  state.returnToDefaultPosition = clip.returnToDefaultPosition;
  state.returnToDefaultSize = clip.returnToDefaultSize;
}

void CameraViewLock::Hold() {
  held_ = true;
  EventCenter::instance().CallEvent(eventId_, Payload(true));
}

void CameraViewLock::Free() {
  if (!held_) return;
  // Cleared before the event, so a listener calling Free again raises nothing.
  held_ = false;
  EventCenter::instance().CallEvent(eventId_, Payload(false));
}

}  // namespace Veyrun
