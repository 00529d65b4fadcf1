/*
 * Has the caller's instantiator build an object, then overrides its parent, local transform and
 * layer, so the template root's own values for these do not matter.
 */
#include "platform/ui/UiTools.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Ui {
Engine::GameObject* AddChild(Engine::GameObject* parent, const Instantiator& instantiate) {
  if (!parent || !instantiate) return nullptr;
  Engine::GameObject* go = instantiate(parent->transform());
  if (!go) return nullptr;
  Engine::Transform* t = go->transform();
  // Comes before the local values are set, since those are relative to the parent.
  if (t->parent() != parent->transform()) t->SetParent(parent->transform(), false);
  t->SetLocalPosition(Engine::Vector3::zero());
  t->SetLocalRotation(Engine::Quaternion::identity());
  t->SetLocalScale(Engine::Vector3::one());
  go->SetLayer(parent->layer());
  return go;
}

}  // namespace Veyrun::Ui
