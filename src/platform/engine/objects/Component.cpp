/*
 * Ties a component to its owning object and hands a behaviour's enable, disable, routine and
 * destroy events to World. A component has no owner while its constructor runs, because GameObject
 * sets the pointer afterwards, so the methods here check for null first.
 */
#include "platform/engine/objects/Component.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {

Component::Component() : Object("") {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::DestroyNow() {
  GameObject* owner = gameObject_;
  if (!owner) return;
  if (this == owner->transform_) {
    Debug::LogError("a Transform cannot be destroyed apart from its GameObject (" + owner->name() + ")");
    return;
  }
  // The order matters: World handles the behaviour's destruction while references to it still read
  // as alive, then MarkDead empties them, and the erase comes last because it ends this object.
  if (auto* b = dynamic_cast<Behaviour*>(this)) World::Get().RunBehaviourDestroy(b);
  MarkDead();
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  if (it != list.end()) list.erase(it);  // frees this
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() { World::Get().Unregister(this); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner or before waking, only the flag changes, and no enable or disable call goes
  // to World.
  if (!gameObject() || !awoken_) return;
  if (enabled) {
    World::Get().RunEnable(this);
  } else {
    World::Get().RunDisable(this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::LogWarning("a routine cannot start on the inactive object " + (gameObject() ? gameObject()->name() : ""));
    return 0;
  }
  return World::Get().StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }

void Behaviour::StopAllCoroutines() { World::Get().StopRoutines(this); }

}  // namespace Veyrun::Engine
