#pragma once
// The 3D scenes screens show behind or between their widgets: opened from their assets by
// _3DSceneID into two layers (ids below 100 in the first), the newest scene of each layer shown
// and the older ones parked inactive until it goes; each shown scene's camera sits in the main
// 3D camera's overlay stack, before "UICamera" (layer 1) or before "UICamera2" (layer 2).
// `Instance` is the manager enabled last. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

class Base3DScene;

class _3DSceneLayerData {
 public:
  // Open scenes, oldest first.
  std::vector<Engine::Ref<Base3DScene>> list;
  // The scene shown; reads empty once destroyed.
  Engine::Ref<Base3DScene> nowScene;
};

class _3DSceneManager : public Engine::Behaviour {
 public:
  // Gets the scene's root object, or null when none could be opened.
  using SceneFinish = std::function<void(Engine::GameObject*)>;
  static constexpr int32_t kLayerOfId = -99999;

  static Engine::Ref<_3DSceneManager> Instance;

  // Authored.
  Engine::Ref<Engine::Camera> _3DCamera;
  Engine::Ref<Engine::Transform> sceneContainerTrans;

  _3DSceneLayerData layer1;
  _3DSceneLayerData layer2;

  void OnEnable() override;

  // The scene's asset path; "" for the markers and for ids without a scene.
  static std::string GetSceneString(int32_t sceneId);
  // A request for an id already loading joins that load: one scene (placed with the first
  // request's layer), every request's onFinish gets it.
  void CreateAsync(int32_t sceneId, SceneFinish onFinish = nullptr, int32_t layerid = kLayerOfId);
  void CreateLuaSceneAsync(int32_t sceneId, std::string scenePath, SceneFinish onFinish = nullptr,
                           int32_t layerid = kLayerOfId);
  // Synchronous, through the resource manager; no handle is kept.
  Engine::GameObject* Create(int32_t sceneId, int32_t layerid = kLayerOfId);
  Base3DScene* Get3DScene(int32_t sceneID) { return Get3DSceneByInt(sceneID); }
  Base3DScene* Get3DSceneByInt(int32_t sceneID);
  void Destroy(int32_t sceneID) { DestroyByInt(sceneID); }
  void DestroyByInt(int32_t sceneID);
  // Every scene but the exploration world goes.
  void Clear();
  void AddCameraStack(Base3DScene* scene);
  void RemoveCameraStack(Engine::Camera* camera);
  static int32_t GetLayer(int32_t sceneId);
  _3DSceneLayerData& GetLayerData(int32_t layer);

  // Whether a load of that id is pending (later requests join it).
  bool IsLoading(int32_t sceneId) const { return pending_.count(sceneId) != 0; }

 private:
  struct Pending {
    SceneFinish onFinish;
    int32_t layerid = kLayerOfId;
  };

  void LoadScene(int32_t sceneId, const std::string& path, SceneFinish onFinish, int32_t layerid);
  void FinishLoad(int32_t sceneId, const std::string& path, const Assets::Asset* asset, Assets::AssetHandlePtr handle);
  // The scene component of a freshly instantiated object; null (object destroyed, error
  // logged) when it has none or its creation failed.
  Base3DScene* AdoptScene(Engine::GameObject* go, const std::string& path);
  void PlaceScene(Base3DScene* scene, int32_t layerid, Assets::AssetHandlePtr handle);
  // The scene's camera out of the stack, OnRemove, deactivated (not yet destroyed).
  void TakeDown(Base3DScene* scene);

  std::map<int32_t, std::vector<Pending>> pending_;
};

}  // namespace Veyrun
