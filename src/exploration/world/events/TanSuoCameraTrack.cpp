/*
 * Drives the scene's virtual camera from the clips of a camera track. ProcessFrame records the
 * camera's position and size when it takes the scene, then writes the blended values in frames
 * that have inputs. OnPlayableDestroy uses the recorded values to restore the camera and then
 * gives up the view lock.
 */
#include "exploration/world/events/TanSuoCameraTrack.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

float TanSuoCameraPlayableBehaviour::EvaluatePosCurrentCurve(float t) {
  VEYRUN_HOTFIX(&TanSuoCameraPlayableBehaviour::EvaluatePosCurrentCurve, this, t);
  return posCurve.Evaluate(t);
}

float TanSuoCameraPlayableBehaviour::EvaluateSizeCurrentCurve(float t) {
  VEYRUN_HOTFIX(&TanSuoCameraPlayableBehaviour::EvaluateSizeCurrentCurve, this, t);
  return sizeCurve.Evaluate(t);
}

void TanSuoCameraMixerPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                                                      std::span<const Engine::MixerInput> inputs) {
  VEYRUN_HOTFIX(&TanSuoCameraMixerPlayableBehaviour::ProcessFrame, this, director, binding, inputs);
  if (!tansuoMap) {
    TanSuo3DScene* bound = BoundAs<TanSuo3DScene>(binding);
    if (!bound) return;
    tansuoMap = bound;
    // The listeners see the view locked before the pose is taken: the scene stops its follow.
    lock_.Hold();
    // The listeners run inside Hold and the scene reference may be empty afterwards, so it is
    // tested again before use.
    if (!tansuoMap) return;
    if (Engine::VirtualCamera* lens = tansuoMap->virtualCamera.Get()) {
      defaultCameraPos = lens->transform()->localPosition();
      defaultCameraSize = lens->orthographicSize;
    }
  }
  if (inputs.empty()) return;
  const CameraBlend blend = BlendCameraInputs<TanSuoCameraPlayableBehaviour>(inputs, *this);
  Engine::VirtualCamera* lens = tansuoMap->virtualCamera.Get();
  if (!lens) return;
  // Position and size are written separately, so a value the blend did not touch stays as it is on
  // the camera.
  if (blend.positionTouched) lens->transform()->SetLocalPosition(blend.position);
  if (blend.sizeTouched) lens->orthographicSize = blend.size;
}

void TanSuoCameraMixerPlayableBehaviour::OnPlayableDestroy(Engine::PlayableDirector& director) {
  VEYRUN_HOTFIX(&TanSuoCameraMixerPlayableBehaviour::OnPlayableDestroy, this, director);
  if (TanSuo3DScene* recorded = tansuoMap.Get()) {
    if (Engine::VirtualCamera* lens = recorded->virtualCamera.Get()) {
      if (returnToDefaultPosition) lens->transform()->SetLocalPosition(defaultCameraPos);
      if (returnToDefaultSize) lens->orthographicSize = defaultCameraSize;
    }
  }
  // Freed after the restore, so that whoever reacts to the release finds the restored pose, and
  // freed even when the scene is already gone.
  lock_.Free();
}

}  // namespace Veyrun
