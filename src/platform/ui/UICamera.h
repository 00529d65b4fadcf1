#pragma once
// Marks a camera as one that delivers UI events; the events go to objects on the layers of
// `eventReceiverMask`. The camera itself (depth, culling) is the engine camera on the object.

#include <cstdint>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class Camera;
}

namespace Veyrun::Ui {

class UICamera final : public Engine::Behaviour {
 public:
  int32_t eventReceiverMask = -1;
  // The engine camera on the same object, or null.
  Engine::Camera* camera() const;
  // The last pointer position in screen pixels (touch or mouse), as the host injected it.
  static Engine::Vector3 lastEventPosition();
  // The camera of the first enabled UI camera, in order of enabling, whose culling mask draws
  // `layer`; null when none does.
  static Engine::Camera* FindCameraForLayer(int layer);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Veyrun::Ui
