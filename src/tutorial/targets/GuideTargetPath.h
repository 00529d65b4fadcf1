#pragma once
// The object path of a guide target: steps from the open panel's object to the target's, each
// reading one field of a component on the object it is given. A step that finds nothing ends
// the path with none.
//
//   Path{Field(&HeroPanel::shenQiComponent), Field(&HeroShenQiComponent::btnShengJi)}

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::GuideTargetPath {

using Step = std::function<Engine::GameObject*(Engine::GameObject*)>;
using Path = std::vector<Step>;

inline Engine::GameObject* ObjectOf(Engine::GameObject* value) { return value; }
inline Engine::GameObject* ObjectOf(Engine::Transform* value) { return value ? value->gameObject() : nullptr; }
inline Engine::GameObject* ObjectOf(Engine::Component* value) { return value ? value->gameObject() : nullptr; }

// The object a field of the object's C component holds.
template <class T, class C>
Step Field(Engine::Ref<T> C::*member) {
  return [member](Engine::GameObject* go) -> Engine::GameObject* {
    C* owner = go->GetComponent<C>();
    return owner ? ObjectOf((owner->*member).Get()) : nullptr;
  };
}

// Entry `index` of a list field of the object's C component.
template <class T, class C>
Step Entry(std::vector<Engine::Ref<T>> C::*member, size_t index) {
  return [member, index](Engine::GameObject* go) -> Engine::GameObject* {
    C* owner = go->GetComponent<C>();
    if (!owner || index >= (owner->*member).size()) return nullptr;
    return ObjectOf((owner->*member)[index].Get());
  };
}

// The object's first C component, on it or below it.
template <class C>
Step InChildren() {
  return [](Engine::GameObject* go) -> Engine::GameObject* { return ObjectOf(go->GetComponentInChildren<C>(true)); };
}

// The first close-background button of the panel.
Step FirstClose();
// Built row `index` of the endless list on the object.
Step Bar(size_t index);

// The end of the path from `panel`; none when a step finds nothing.
Engine::GameObject* Follow(const Path& path, Engine::GameObject* panel);

}  // namespace Veyrun::GuideTargetPath
