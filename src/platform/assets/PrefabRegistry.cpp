/*
 * Keeps a process-wide map from prefab path to builder function and builds object trees from it.
 * Instantiate looks the path up, runs the builder under an inactive staging object, moves the
 * result to the requested parent and marks it as a template that leads back to Instantiate.
 * Serialized trees take the same route: RegisterTree wraps their text in a builder that calls the
 * one shared tree builder. The map and the tree builder have no lock.
 */
#include "platform/assets/PrefabRegistry.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Assets {
namespace {

// A function-local static is created on first use, so static initializers elsewhere can register
// before this file's own globals would be ready.
std::map<std::string, PrefabRegistry::Builder, std::less<>>& Builders() {
  static std::map<std::string, PrefabRegistry::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void PrefabRegistry::Register(std::string path, Builder builder) {
  if (path.empty() || !builder) {
    Engine::Debug::LogError("PrefabRegistry: refused an empty path or builder");
    return;
  }
  // A second registration of the same path replaces the first.
  Builders()[std::move(path)] = std::move(builder);
}

void PrefabRegistry::Unregister(std::string_view path) {
  auto it = Builders().find(path);
  if (it != Builders().end()) Builders().erase(it);
}

bool PrefabRegistry::Contains(std::string_view path) { return Builders().find(path) != Builders().end(); }

// Returns a copy, which stays usable after the path is unregistered; an unknown path gives an
// empty function.
PrefabRegistry::Builder PrefabRegistry::Find(std::string_view path) {
  auto it = Builders().find(path);
  return it == Builders().end() ? Builder() : it->second;
}

std::vector<std::string> PrefabRegistry::Paths() {
  std::vector<std::string> paths;
  paths.reserve(Builders().size());
  for (const auto& [path, builder] : Builders()) paths.push_back(path);
  return paths;
}

Engine::GameObject* PrefabRegistry::Instantiate(std::string_view path, Engine::Transform* parent) {
  auto it = Builders().find(path);
  if (it == Builders().end()) {
    Engine::Debug::LogError("PrefabRegistry: no prefab registered at " + std::string(path));
    return nullptr;
  }
  Builder builder = it->second;  // a builder may register others while it runs
  // Build under an inactive stand-in so that every authored value is set before the
  // creation callbacks run; they run when the tree moves to its real place below.
  Engine::GameObject* staging = Engine::GameObject::Create("PrefabStaging", parent);
  staging->SetActive(false);
  // The builder and the creation callbacks run code of their own before staging is destroyed, so
  // both objects are held by ref and looked at again through it.
  Engine::Ref<Engine::GameObject> stagingRef(staging);
  Engine::GameObject* object = builder(staging->transform());
  Engine::Ref<Engine::GameObject> objectRef(object);
  if (!object) {
    Engine::Debug::LogError("PrefabRegistry: the builder of " + std::string(path) + " made nothing");
  } else {
    // An object that the builder placed elsewhere keeps its parent.
    if (object->parent() == staging) object->transform()->SetParent(parent, false);
    // A prefab's copy is a template in turn, as a loaded asset is: copying it builds the prefab again.
    Engine::MarkTemplate(object, [path = std::string(path)](Engine::Transform* under) {
      return PrefabRegistry::Instantiate(path, under);
    });
  }
  if (stagingRef) Engine::Object::DestroyImmediate(staging);
  return objectRef.Get();
}

// Drops the path builders only; the tree builder stays set.
void PrefabRegistry::Clear() { Builders().clear(); }

namespace {
PrefabRegistry::TreeBuilder& Trees() {
  static PrefabRegistry::TreeBuilder builder;
  return builder;
}
}  // namespace

// Hands back the previous builder, so a caller can restore it later.
PrefabRegistry::TreeBuilder PrefabRegistry::SetTreeBuilder(TreeBuilder builder) {
  return std::exchange(Trees(), std::move(builder));
}
bool PrefabRegistry::HasTreeBuilder() { return static_cast<bool>(Trees()); }

bool PrefabRegistry::RegisterTree(std::string path, std::string_view payload) {
  if (!HasTreeBuilder()) return false;
  // Cuts as many bytes as the header has, without comparing them. The min keeps substr from
  // throwing on a payload shorter than the header, which yields an empty tree. The text is copied
  // because the builder outlives the caller's view.
  std::string tree(payload.substr(std::min(payload.size(), kTreeHeader.size())));
  Register(std::move(path), [tree = std::move(tree)](Engine::Transform* parent) -> Engine::GameObject* {
    // Looked up at each build, so a tree builder set later also serves paths registered earlier;
    // with none set, the null result makes Instantiate log an error.
    const TreeBuilder& build = Trees();
    return build ? build(tree, parent) : nullptr;
  });
  return true;
}

Engine::GameObject* PrefabAsset::Instantiate(Engine::Transform* parent) const {
  return PrefabRegistry::Instantiate(prefabPath, parent);
}

}  // namespace Veyrun::Assets
