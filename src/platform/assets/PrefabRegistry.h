#pragma once
// Object templates are code: the code that owns a template registers a builder under its asset
// path, and a manifest entry of kind prefab names that path. A prefab payload may instead be a
// described tree (kTreeHeader, then the description), for screens that arrive with a package:
// decoding it registers, under the asset's own path, a builder that hands the description to
// the one tree builder a game layer installs. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {

class PrefabRegistry {
 public:
  // Builds the template's object tree under `parent` (a root of the active scene when null).
  using Builder = std::function<Engine::GameObject*(Engine::Transform* parent)>;

  // Builds a described tree (the text after the header) under `parent`; null when it is refused.
  using TreeBuilder = std::function<Engine::GameObject*(std::string_view tree, Engine::Transform* parent)>;
  static constexpr std::string_view kTreeHeader = "VEYRUN-TREE 1\n";

  // Returns the builder it replaces.
  static TreeBuilder SetTreeBuilder(TreeBuilder builder);
  static bool HasTreeBuilder();
  // Registers `path` as the described tree `payload` (header included); false without a tree
  // builder.
  static bool RegisterTree(std::string path, std::string_view payload);

  // A later registration of the same path replaces the earlier one.
  static void Register(std::string path, Builder builder);
  static void Unregister(std::string_view path);
  static bool Contains(std::string_view path);
  // The builder registered at `path`; empty when there is none.
  static Builder Find(std::string_view path);
  // Every registered path, in order.
  static std::vector<std::string> Paths();
  // Null and a logged error for an unknown path or a builder that made nothing.
  static Engine::GameObject* Instantiate(std::string_view path, Engine::Transform* parent = nullptr);
  static void Clear();
};

}  // namespace Veyrun::Assets
