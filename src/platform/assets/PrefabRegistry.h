#pragma once
// Object templates are code: the code that owns a template registers a builder under its asset
// path, and a manifest entry of kind prefab names that path. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {

class PrefabRegistry {
 public:
  // Builds the template's object tree under `parent` (a root of the active scene when null).
  using Builder = std::function<Engine::GameObject*(Engine::Transform* parent)>;

  // A later registration of the same path replaces the earlier one.
  static void Register(std::string path, Builder builder);
  static void Unregister(std::string_view path);
  static bool Contains(std::string_view path);
  // Null and a logged error for an unknown path or a builder that made nothing.
  static Engine::GameObject* Instantiate(std::string_view path, Engine::Transform* parent = nullptr);
  static void Clear();
};

}  // namespace Veyrun::Assets
