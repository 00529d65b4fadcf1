#pragma once
// An object in a scene: active flag, layer, tag, children, components. It owns its components and
// its children; the scene owns its root objects. The tag is one name per object ("Untagged" until
// set) that input code reads off a hit collider's object; it is not inherited by children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new active object under `parent`, or a root of the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The first active object named `name`, or reached by the path "root/child/…".
  static GameObject* Find(std::string_view name);

  Transform* transform() const noexcept { return transform_; }
  Scene* scene() const noexcept { return scene_; }
  GameObject* parent() const noexcept { return parent_; }

  void SetActive(bool active);
  bool activeSelf() const noexcept { return activeSelf_; }
  bool activeInHierarchy() const noexcept;
  int layer() const noexcept { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  static constexpr std::string_view kUntagged = "Untagged";
  const std::string& tag() const noexcept { return tag_; }
  // An empty name reads as "Untagged".
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
  // Marked as not moving in the scene asset (what light baking and static batching take).
  bool isStatic = false;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  const std::vector<std::unique_ptr<GameObject>>& children() const noexcept { return children_; }

  // The engine's message call: every behaviour's OnMessage; false (and a warning) when none took it.
  bool SendMessage(std::string_view method, std::string_view argument);

 private:
  friend class Transform;
  friend class Component;
  friend class World;
  friend class SceneManager;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void DestroyNow() override;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool destroying_ = false;
  int layer_ = 0;
  std::string tag_{kUntagged};
};

}  // namespace Veyrun::Engine
