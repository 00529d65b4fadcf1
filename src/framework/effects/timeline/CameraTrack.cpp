/*
 * The mixer records the bound camera's pose and takes the view lock, then writes the blended
 * position and size on frames with inputs. Destroying the playable restores what the flags ask for
 * and releases the lock.
 */
#include "framework/effects/timeline/CameraTrack.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

float CameraPlayableBehaviour::EvaluatePosCurrentCurve(float t) {
  VEYRUN_HOTFIX(&CameraPlayableBehaviour::EvaluatePosCurrentCurve, this, t);
  return posCurve.Evaluate(t);
}

float CameraPlayableBehaviour::EvaluateSizeCurrentCurve(float t) {
  VEYRUN_HOTFIX(&CameraPlayableBehaviour::EvaluateSizeCurrentCurve, this, t);
  return sizeCurve.Evaluate(t);
}

void CameraMixerPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                                                std::span<const Engine::MixerInput> inputs) {
  VEYRUN_HOTFIX(&CameraMixerPlayableBehaviour::ProcessFrame, this, director, binding, inputs);
  // Also true once the recorded camera has been destroyed: a camera bound then is recorded afresh
  // and the lock raised again.
  if (!camera) {
    Engine::Camera* bound = BoundAs<Engine::Camera>(binding);
    if (!bound) return;
    camera = bound;
    defaultCameraPos = bound->transform()->localPosition();
    defaultCameraSize = bound->orthographicSize;
    lock_.Hold();
    // A listener may have destroyed it.
    if (!camera) return;
  }
  if (inputs.empty()) return;
  // The mixer is itself the state passed in, so the defaults must be recorded before this call,
  // which reads them and updates the restore flags.
  const CameraBlend blend = BlendCameraInputs<CameraPlayableBehaviour>(inputs, *this);
  if (blend.positionTouched) camera->transform()->SetLocalPosition(blend.position);
  if (blend.sizeTouched) camera->orthographicSize = blend.size;
}

void CameraMixerPlayableBehaviour::OnPlayableDestroy(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&CameraMixerPlayableBehaviour::OnPlayableDestroy, this, director);
  if (Engine::Camera* recorded = camera.Get()) {
    if (returnToDefaultPosition) recorded->transform()->SetLocalPosition(defaultCameraPos);
    if (returnToDefaultSize) recorded->orthographicSize = defaultCameraSize;
  }
  camera.Reset();
  // Comes after the restore, so listeners to the unlock find the camera already put back.
  lock_.Free();
}

}  // namespace Veyrun
