/*
 * Turns two authored framings into one camera pose and lens, fixed by the device's aspect ratio.
 * Awake fills empty camera references from its own object, asks Blend for the weight t,
 * interpolates position, angles and field of view by it, and writes the result to the camera and
 * the virtual camera found.
 */
#include "scenes/render/Adapt3DCamera.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/tweens/ClipTweens.h"

namespace Veyrun {
namespace {

float Aspect(Engine::Vector2 size) { return size.x / size.y; }
float Lerp(float a, float b, float t) { return a + t * (b - a); }
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// The framing at t on `object`: its pose, and the field of view on the tween that ends there.
void Place(Engine::GameObject& object, Engine::Vector3 position, Engine::Vector3 angles, float fov) {
  Engine::Transform* t = object.transform();
  t->SetLocalPosition(position);
  // Each angle as a number of its own: 350° to 10° passes through 180°.
  t->SetLocalRotation(Engine::Quaternion::Euler(angles.x, angles.y, angles.z));
  if (TweenCameraView* tween = object.GetComponent<TweenCameraView>()) tween->to = fov;
}

}  // namespace

bool Adapt3DCamera::Blend(const CameraTransformInfo& shot, const CameraTransformInfo& longer, float screenAspect,
                          float* t) {
  VEYRUN_HOTFIX(&Adapt3DCamera::Blend, shot, longer, screenAspect, t);
  const float as = Aspect(shot.screenSize);
  const float al = Aspect(longer.screenSize);
  // Equal ratios would divide by zero below, so there is no blend and *t stays untouched.
  // Otherwise, with references 720x1280 (0.5625) and 720x1600 (0.45), a screen of 0.5 gives 0.0625
  // / 0.1125, about 0.56. Screens beyond either reference clamp to it.
  if (as == al) return false;
  *t = std::clamp((as - screenAspect) / (as - al), 0.0f, 1.0f);
  return true;
}

void Adapt3DCamera::Awake() {
  VEYRUN_HOTFIX(&Adapt3DCamera::Awake, this);
  if (!currentCamera.Get()) currentCamera = gameObject()->GetComponent<Engine::Camera>();
  if (!virtualCamera.Get()) virtualCamera = gameObject()->GetComponent<Engine::VirtualCamera>();
  const float screen = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  float t = 0;
  // Without a blend the cameras keep the pose they already have.
  if (!Blend(shotInfo, longInfo, screen, &t)) return;
  const Engine::Vector3 position = Lerp(shotInfo.position, longInfo.position, t);
  const Engine::Vector3 angles = Lerp(shotInfo.rotation, longInfo.rotation, t);
  const float fov = Lerp(shotInfo.FieldOfView, longInfo.FieldOfView, t);
  if (Engine::Camera* camera = currentCamera.Get()) {
    Place(*camera->gameObject(), position, angles, fov);
    camera->fieldOfView = fov;
  }
  // Both cameras may sit on one object; the second Place then writes the same values again.
  if (Engine::VirtualCamera* virtualOne = virtualCamera.Get()) {
    Place(*virtualOne->gameObject(), position, angles, fov);
    virtualOne->fieldOfView = fov;
  }
}

}  // namespace Veyrun
