/*
 * Keeps a shared list of the enabled UI cameras in order of enabling, which the layer lookup walks
 * from the front. OnEnable appends and OnDisable removes, both dropping dead references on the
 * way.
 */
#include "platform/ui/UICamera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Ui {

namespace {

std::vector<Engine::Ref<UICamera>>& Enabled() {
  static std::vector<Engine::Ref<UICamera>> cameras;
  return cameras;
}

}  // namespace

void UICamera::OnEnable() {
  std::erase_if(Enabled(), [](const Engine::Ref<UICamera>& c) { return !c; });
  Enabled().emplace_back(this);
}

void UICamera::OnDisable() {
  std::erase_if(Enabled(), [this](const Engine::Ref<UICamera>& c) { return !c || c.Get() == this; });
}

Engine::Camera* UICamera::FindCameraForLayer(int layer) {
  // Keeps the shift below within the 32 bits of a mask; layer 5, for example, tests bit value 32.
  if (layer < 0 || layer > 31) return nullptr;
  for (const auto& ref : Enabled()) {
    Engine::Camera* c = ref ? ref->camera() : nullptr;
    if (c && (c->cullingMask & (1 << layer)) != 0) return c;
  }
  return nullptr;
}

Engine::Camera* UICamera::camera() const {
  return gameObject() ? gameObject()->GetComponent<Engine::Camera>() : nullptr;
}

Engine::Vector3 UICamera::lastEventPosition() {
  // A touch wins over the mouse, and only the first touch counts.
  if (Engine::Input::touchCount() > 0) {
    Engine::Vector2 p = Engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return Engine::Input::mousePosition();
}

}  // namespace Veyrun::Ui
