#pragma once
// Places a scene camera between its two authored framings, for a short and a long reference
// screen, in proportion to where the device's aspect ratio lies between the references'. It acts
// once, when the scene is created; the framings come from the scene asset. Main thread only.

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class Camera;
class VirtualCamera;
}  // namespace Veyrun::Engine

namespace Veyrun {

// One framing: the reference screen it is made for and the camera's local pose and lens there.
struct CameraTransformInfo {
  Engine::Vector2 screenSize{720, 1280};
  Engine::Vector3 position;
  // Degrees about x, y and z.
  Engine::Vector3 rotation;
  float FieldOfView = 60;
};

class Adapt3DCamera : public Engine::Behaviour {
 public:
  // Empty: the one on this object.
  Engine::Ref<Engine::Camera> currentCamera;
  Engine::Ref<Engine::VirtualCamera> virtualCamera;
  CameraTransformInfo shotInfo;  // the short reference
  CameraTransformInfo longInfo;  // the long reference

  void Awake() override;

  // Where the screen lies between the references: 0 the short framing, 1 the long one; none
  // when the references have one aspect ratio.
  static bool Blend(const CameraTransformInfo& shot, const CameraTransformInfo& longer, float screenAspect,
                    float* t);
};

}  // namespace Veyrun
