/*
 * Hands the view from the exploration scene's camera to the cameras of an event template and back.
 * Init announces the hold, records the source camera and passes its values to each fit component
 * below this object; Finish moves the scene camera to the final event camera's pose. The hold ends
 * in OnDisable, not in Finish, so an event that stops early releases the view too.
 */
#include "exploration/world/events/TanSuoVirtualCameraCenter.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

using Engine::Debug;

Engine::VirtualCamera* TanSuoVirtualCameraFit::Camera() {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraFit::Camera, this);
  // Looked up on first use and kept; a camera already set in the template is left alone.
  if (!virtualCamera) virtualCamera = gameObject()->GetComponent<Engine::VirtualCamera>();
  if (!virtualCamera)
    Debug::LogError("TanSuoVirtualCameraFit: " + gameObject()->name() + " has no virtual camera; it keeps its pose");
  return virtualCamera.Get();
}

void TanSuoVirtualCameraFit::Fit(Engine::Vector3 position, Engine::Quaternion rotation, float fieldOfView,
                                 float orthographicSize, float nearClipPlane, float farClipPlane) {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraFit::Fit, this, position, rotation, fieldOfView, orthographicSize, nearClipPlane,
                farClipPlane);
  Engine::VirtualCamera* camera = Camera();
  if (!camera) return;
  // Without setToDefault the event camera keeps its own pose and takes over only the lens values
  // below.
  if (setToDefault) {
    camera->transform()->SetLocalPosition(position);
    camera->transform()->SetLocalRotation(rotation);
  }
  camera->fieldOfView = fieldOfView;
  // With a sizeScale of 1.5, a source size of 4 gives this camera a size of 6.
  camera->orthographicSize = orthographicSize * sizeScale;
  camera->nearClipPlane = nearClipPlane;
  camera->farClipPlane = farClipPlane;
}

void TanSuoVirtualCameraCenter::Init() {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraCenter::Init, this);
  // A camera already set skips the lookup, and scene then stays as it was. Finish depends on scene
  // and does nothing while it is empty.
  if (!realCamera) {
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    auto* world = dynamic_cast<TanSuo3DScene*>(scenes ? scenes->Get3DScene(Scenes::TanSuo3DScene) : nullptr);
    scene = world;
    if (world) realCamera = world->virtualCamera;
  }
  // Sent before the pose is read, so that the recorded values are those of a camera the scene no
  // longer moves. It is sent even when no camera was found; OnDisable sends the matching release.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload(true));
  const Engine::VirtualCamera* camera = realCamera.Get();
  if (!camera) {
    // The event cameras keep their authored lens: there is nothing to match.
    Debug::LogError("TanSuoVirtualCameraCenter: " + gameObject()->name() +
                    " found no camera to take over (no template camera, no open exploration scene)");
    return;
  }
  const Engine::Transform* pose = camera->transform();
  originPosition = pose->localPosition();
  originRotation = pose->localRotation();
  originScale = pose->localScale();
  originFieldOfView = camera->fieldOfView;
  originOrthographicSize = camera->orthographicSize;
  originNearClipPlane = camera->nearClipPlane;
  originFarClipPlane = camera->farClipPlane;
  // Cleared so that a second Init does not list the same cameras twice. The search below includes
  // inactive children, since event cameras may be switched on later.
  fitCameras.clear();
  for (TanSuoVirtualCameraFit* fit : gameObject()->GetComponentsInChildren<TanSuoVirtualCameraFit>(true))
    fitCameras.emplace_back(fit);
  for (const auto& ref : fitCameras)
    if (TanSuoVirtualCameraFit* fit = ref.Get())
      fit->Fit(originPosition, originRotation, originFieldOfView, originOrthographicSize, originNearClipPlane,
               originFarClipPlane);
}

void TanSuoVirtualCameraCenter::Finish() {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraCenter::Finish, this);
  TanSuoVirtualCameraFit* last = finalFit.Get();
  TanSuo3DScene* world = scene.Get();
  if (!last || !world) return;
  Engine::VirtualCamera* sceneCamera = world->virtualCamera.Get();
  const Engine::VirtualCamera* from = last->Camera();
  if (!sceneCamera || !from) return;
  Engine::Transform* to = sceneCamera->transform();
  // The position is copied in world space, so differing parents do not shift it; rotation and
  // scale are copied as local values. The scene camera's lens is not changed.
  to->SetPosition(from->transform()->position());
  to->SetLocalRotation(from->transform()->localRotation());
  to->SetLocalScale(from->transform()->localScale());
}

void TanSuoVirtualCameraCenter::OnDisable() {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraCenter::OnDisable, this);
  // Sent whether or not Init ran, so a release can arrive without a hold before it.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload(false));
}

}  // namespace Veyrun
