/*
 * Computes a camera's view rectangle at a given distance as four world points. Start fills in the
 * camera and its transform; GetCorners then overwrites the shared corners array on request, or
 * leaves it untouched without a camera.
 */
#include "framework/ui/CameraView.h"

#include <cmath>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void CameraView::Start() {
  VEYRUN_HOTFIX(&CameraView::Start, this);
  if (!theCamera) theCamera = Engine::Camera::main();
  if (Engine::Camera* camera = theCamera.Get()) tx = camera->transform();
}

void CameraView::GetCorners(float distance) {
  VEYRUN_HOTFIX(&CameraView::GetCorners, this, distance);
  Engine::Camera* camera = theCamera.Get();
  // Falls back to the camera's own transform, so a call before Start works if a camera is set.
  Engine::Transform* t = tx ? tx.Get() : (camera ? camera->transform() : nullptr);
  if (!camera || !t) {
    Engine::Debug::LogError("CameraView: no camera; the corners stay as they were");
    return;
  }
  // Half the height, from half the field of view in radians: 60 degrees at distance 100 gives
  // about 57.7.
  const float h = distance * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
  const float w = h * camera->aspect();
  const Engine::Vector3 p = t->position();
  const Engine::Quaternion q = t->rotation();
  const Engine::Vector3 r = q.Rotate({1, 0, 0}) * w;
  const Engine::Vector3 u = q.Rotate({0, 1, 0}) * h;
  const Engine::Vector3 f = q.Rotate({0, 0, 1}) * distance;
  // The margin of 50 follows the world axes and does not turn with the camera.
  corners[0] = p - r + u + f + Engine::Vector3{-50, 0, 50};
  corners[1] = p + r + u + f + Engine::Vector3{50, 0, 50};
  corners[2] = p - r - u + f + Engine::Vector3{-50, 0, -50};
  corners[3] = p + r - u + f + Engine::Vector3{50, 0, -50};
}

}  // namespace Veyrun
