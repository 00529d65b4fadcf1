#include "platform/ui/UICamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Rendering.h"

namespace Veyrun::Ui {

Engine::Camera* UICamera::camera() const {
  return gameObject() ? gameObject()->GetComponent<Engine::Camera>() : nullptr;
}

Engine::Vector3 UICamera::lastEventPosition() {
  if (Engine::Input::touchCount() > 0) {
    Engine::Vector2 p = Engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return Engine::Input::mousePosition();
}

}  // namespace Veyrun::Ui
