#pragma once
// Scenes hold root objects; SceneManager loads them by name from registered builders.
//
// Loading is single-mode: every object not marked to survive scene loads is destroyed. A load
// requested during a frame takes effect at the end of that frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Engine {

class Scene {
 public:
  const std::string& name() const noexcept { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  size_t rootCount() const noexcept { return roots_.size(); }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  explicit Scene(std::string name) : name_(std::move(name)) {}
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void RegisterScene(std::string name, Builder builder);
  static bool HasScene(std::string_view name);
  static void LoadScene(std::string_view name);
  // Loads at once, outside any frame (hosts and tests).
  static void LoadSceneNow(std::string_view name);
  static Scene* GetActiveScene();
  // The objects kept across loads (DontDestroyOnLoad), as a scene of their own.
  static Scene* GetKeptScene();
  static const std::string& pendingLoad();
  static void DontDestroyOnLoad(GameObject* object);
  static bool IsKeptAcrossLoads(const GameObject* object);

  static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace Veyrun::Engine
