#include "ui/common/ObjectSteps.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Veyrun {

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void BindClick(Engine::GameObject* object, std::function<void(Engine::GameObject* clicked)> handler) {
  if (!object) return;
  Ui::Button* button = object->GetComponent<Ui::Button>();
  if (!button) button = object->AddComponent<Ui::Button>();
  button->SetOnClick(std::move(handler));
}

}  // namespace Veyrun
