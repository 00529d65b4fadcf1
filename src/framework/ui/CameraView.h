#pragma once
// Four world points around what a perspective camera sees at a distance, widened by a fixed
// margin in x and z: upper left, upper right, lower left, lower right.

#include <array>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class CameraView : public Engine::Behaviour {
 public:
  // The scene's main camera when none is set.
  Engine::Ref<Engine::Camera> theCamera;
  Engine::Ref<Engine::Transform> tx;
  std::array<Engine::Vector3, 4> corners{};
  // Carried for the scenes' data.
  float upperDistance = 180;

  void Start() override;
  void GetCorners(float distance);
};

}  // namespace Veyrun
