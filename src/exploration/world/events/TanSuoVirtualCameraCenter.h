#pragma once
// A map event's camera take-over: at the start the centre tells the world the view is held,
// remembers the scene camera's pose and lens and fits every event camera of the template to that
// lens; at the end the scene camera takes the pose of the template's final camera. Whenever the
// centre is disabled (its timeline object hidden or destroyed, the event cut short too) it tells
// the world the view is free again.

#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class VirtualCamera;
}

namespace Veyrun {

class TanSuo3DScene;

// On a virtual camera inside an event template.
class TanSuoVirtualCameraFit : public Engine::Behaviour {
 public:
  bool setToDefault = false;  // template
  float sizeScale = 1;        // template
  Engine::Ref<Engine::VirtualCamera> virtualCamera;
  // Track name of the cell this camera follows during the event; "" for none.
  std::string followNPC;  // template

  void Fit(Engine::Vector3 position, Engine::Quaternion rotation, float fieldOfView, float orthographicSize,
           float nearClipPlane, float farClipPlane);

 private:
  // TanSuoVirtualCameraCenter.cpp
  // `virtualCamera`, taken from this object when missing; null (logged) without one.
  Engine::VirtualCamera* Camera();
  friend class TanSuoVirtualCameraCenter;
};

// On the event's timeline object.
class TanSuoVirtualCameraCenter : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::VirtualCamera> realCamera;  // template, or the scene's
  std::vector<Engine::Ref<TanSuoVirtualCameraFit>> fitCameras;
  Engine::Ref<TanSuoVirtualCameraFit> finalFit;  // template; may be none
  Engine::Vector3 originPosition;
  Engine::Quaternion originRotation;
  Engine::Vector3 originScale;
  float originFieldOfView = 0;
  float originOrthographicSize = 0;
  float originNearClipPlane = 0;
  float originFarClipPlane = 0;
  Engine::Ref<TanSuo3DScene> scene;

  void Init();
  void Finish();
  void OnDisable() override;
};

}  // namespace Veyrun
