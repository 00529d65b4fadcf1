/*
 * Opens 3D scene prefabs under one container, tracks them in two layers and moves their cameras in
 * and out of the main camera's stack. The asynchronous requests go through LoadScene, whose
 * callback runs FinishLoad, while Create does the same work in one call. Both paths meet in
 * AdoptScene, which checks the instance, and PlaceScene, which parks the layer's current scene and
 * links to it through lastScene. DestroyByInt follows that link back to show the earlier scene
 * again; Clear sweeps both layers without following it.
 */
#include "framework/ui/_3DSceneManager.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/SceneId.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

Engine::Ref<_3DSceneManager> _3DSceneManager::Instance;

namespace {

using Engine::Debug;

// The exploration world is never torn down by Clear, nor reactivated by a restore.
constexpr int32_t kWorldSceneId = Scenes::TanSuo3DScene;

void Prune(_3DSceneLayerData& data) {
  // A Ref reads empty once its scene is destroyed, so such entries are dropped before positions in
  // the list are used.
  std::erase_if(data.list, [](const Engine::Ref<Base3DScene>& s) { return !s; });
}

std::string IdText(int32_t id) { return std::to_string(id); }

}  // namespace

void _3DSceneManager::OnEnable() {
  VEYRUN_HOTFIX(&_3DSceneManager::OnEnable, this);
  Instance = this;
}

std::string _3DSceneManager::GetSceneString(int32_t sceneId) {
  VEYRUN_HOTFIX(&_3DSceneManager::GetSceneString, sceneId);
  return SceneIds::GetSceneString(sceneId);
}

int32_t _3DSceneManager::GetLayer(int32_t sceneId) {
  VEYRUN_HOTFIX(&_3DSceneManager::GetLayer, sceneId);
  return sceneId < 100 ? 1 : 2;
}

_3DSceneLayerData& _3DSceneManager::GetLayerData(int32_t layer) {
  VEYRUN_HOTFIX(&_3DSceneManager::GetLayerData, this, layer);
  // Any value other than 2 selects the first layer.
  return layer == 2 ? layer2 : layer1;
}

Base3DScene* _3DSceneManager::Get3DSceneByInt(int32_t sceneID) {
  VEYRUN_HOTFIX(&_3DSceneManager::Get3DSceneByInt, this, sceneID);
  // Finds shown and parked scenes alike. The create methods ask here first, which is how an id
  // that is already open gets its existing scene back instead of a second one.
  for (_3DSceneLayerData* data : {&layer1, &layer2})
    for (const auto& ref : data->list)
      if (Base3DScene* s = ref.Get(); s && s->intSceneId == sceneID) return s;
  return nullptr;
}

void _3DSceneManager::CreateAsync(int32_t sceneId, SceneFinish onFinish, int32_t layerid) {
  VEYRUN_HOTFIX(&_3DSceneManager::CreateAsync, this, sceneId, onFinish, layerid);
  if (Base3DScene* open = Get3DSceneByInt(sceneId)) {
    // For an open scene onFinish runs before CreateAsync returns, so a caller must have its own
    // state ready before making the request.
    if (onFinish) onFinish(open->gameObject());
    return;
  }
  std::string path = GetSceneString(sceneId);
  // An id that is already loading is let through without a path, because LoadScene then only joins
  // the pending request and does not use the path.
  if (path.empty() && !IsLoading(sceneId)) {
    Debug::LogError("_3DSceneManager: no 3D scene has id " + IdText(sceneId) + "; nothing opened");
    if (onFinish) onFinish(nullptr);
    return;
  }
  LoadScene(sceneId, path, std::move(onFinish), layerid);
}

void _3DSceneManager::CreateLuaSceneAsync(int32_t sceneId, std::string scenePath, SceneFinish onFinish,
                                          int32_t layerid) {
  VEYRUN_HOTFIX(&_3DSceneManager::CreateLuaSceneAsync, this, sceneId, scenePath, onFinish, layerid);
  if (Base3DScene* open = Get3DSceneByInt(sceneId)) {
    if (onFinish) onFinish(open->gameObject());
    return;
  }
  if (scenePath.empty() && !IsLoading(sceneId)) {
    Debug::LogError("_3DSceneManager: script scene " + IdText(sceneId) + " has no asset path; nothing opened");
    if (onFinish) onFinish(nullptr);
    return;
  }
  LoadScene(sceneId, scenePath, std::move(onFinish), layerid);
}

void _3DSceneManager::LoadScene(int32_t sceneId, const std::string& path, SceneFinish onFinish, int32_t layerid) {
  VEYRUN_HOTFIX(&_3DSceneManager::LoadScene, this, sceneId, path, onFinish, layerid);
  // A second request while the first loads joins it instead of making a second scene.
  if (auto pending = pending_.find(sceneId); pending != pending_.end()) {
    pending->second.push_back(Pending{std::move(onFinish), layerid});
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("_3DSceneManager: no asset loader; 3D scene " + path + " is not opened");
    if (onFinish) onFinish(nullptr);
    return;
  }
  // The request is recorded before LoadAsync is called, so FinishLoad finds its waiters even if
  // the loader answers at once.
  pending_[sceneId].push_back(Pending{std::move(onFinish), layerid});
  // The callback holds a Ref instead of a plain this, so a load that ends after the manager is
  // destroyed finds nothing and does no work.
  Engine::Ref<_3DSceneManager> self(this);
  loader->LoadAsync(
      path, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle([self, sceneId, path](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
        if (_3DSceneManager* m = self.Get()) m->FinishLoad(sceneId, path, asset, std::move(handle));
      }),
      true);
}

void _3DSceneManager::FinishLoad(int32_t sceneId, const std::string& path, const Assets::Asset* asset,
                                 Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&_3DSceneManager::FinishLoad, this, sceneId, path, asset, handle);
  std::vector<Pending> waiters;
  // Taking the waiters out of the map first ends the pending state. An onFinish below may then
  // request the same id again without changing the vector being walked.
  if (auto node = pending_.extract(sceneId)) waiters = std::move(node.mapped());
  // A waiter may destroy the scene it is given; through the Ref, later waiters get null once the
  // object is gone, not a dangling pointer.
  Engine::Ref<Engine::GameObject> result;
  if (Base3DScene* open = Get3DSceneByInt(sceneId)) {  // opened by Create meanwhile
    result = open->gameObject();
  } else {
    const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
    if (!prefab) Debug::LogError("_3DSceneManager: 3D scene " + path + " could not be loaded; nothing opened");
    Engine::GameObject* go = prefab ? prefab->Instantiate(sceneContainerTrans.Get()) : nullptr;
    if (Base3DScene* scene = AdoptScene(go, path)) {
      // Script scenes carry the id they were opened with.
      if (scene->intSceneId != sceneId && GetSceneString(sceneId) != path) scene->intSceneId = sceneId;
      PlaceScene(scene, waiters.empty() ? kLayerOfId : waiters.front().layerid, std::move(handle));
      result = go;
    }
  }
  for (auto& waiter : waiters)
    if (waiter.onFinish) waiter.onFinish(result.Get());
}

Engine::GameObject* _3DSceneManager::Create(int32_t sceneId, int32_t layerid) {
  VEYRUN_HOTFIX(&_3DSceneManager::Create, this, sceneId, layerid);
  if (Base3DScene* open = Get3DSceneByInt(sceneId)) return open->gameObject();
  std::string path = GetSceneString(sceneId);
  if (path.empty()) {
    Debug::LogError("_3DSceneManager: no 3D scene has id " + IdText(sceneId) + "; nothing opened");
    return nullptr;
  }
  auto asset = ResourceManager::StartLoadResource(path);
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) Debug::LogError("_3DSceneManager: 3D scene " + path + " could not be loaded; nothing opened");
  Engine::GameObject* go = prefab ? prefab->Instantiate(sceneContainerTrans.Get()) : nullptr;
  // AdoptScene accepts null, so a failed load and an unusable prefab both leave through the check
  // below.
  Base3DScene* scene = AdoptScene(go, path);
  if (!scene) return nullptr;
  PlaceScene(scene, layerid, nullptr);
  return go;
}

Base3DScene* _3DSceneManager::AdoptScene(Engine::GameObject* go, const std::string& path) {
  VEYRUN_HOTFIX(&_3DSceneManager::AdoptScene, this, go, path);
  if (!go) return nullptr;
  Base3DScene* scene = go->GetComponent<Base3DScene>();
  if (scene && scene->creationSucceeded()) return scene;
  Debug::LogError("_3DSceneManager: the asset " + path + " (" + go->name() + ") " +
                  (scene ? "failed its creation" : "has no 3D scene component") + "; not opened");
  go->SetActive(false);
  Engine::Object::Destroy(go);
  return nullptr;
}

void _3DSceneManager::PlaceScene(Base3DScene* scene, int32_t layerid, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&_3DSceneManager::PlaceScene, this, scene, layerid, handle);
  if (handle) scene->SetHandle(std::move(handle));
  Engine::Transform* t = scene->gameObject()->transform();
  t->SetParent(sceneContainerTrans.Get(), false);
  t->SetLocalPosition(Engine::Vector3::zero());
  t->SetLocalScale(Engine::Vector3::one());
  // With kLayerOfId the id decides: 42 goes to layer 1 and 150 to layer 2. Of the explicit values,
  // 2 means layer 2 and everything else layer 1.
  const int32_t layer = layerid == kLayerOfId ? GetLayer(scene->intSceneId) : (layerid == 2 ? 2 : 1);
  scene->nowLayer = layer;
  _3DSceneLayerData& data = GetLayerData(layer);
  Prune(data);
  data.list.emplace_back(scene);
  // The covered scene loses its place in the camera stack and goes inactive, but it stays in the
  // list. lastScene remembers it so that DestroyByInt can bring it back.
  if (Base3DScene* current = data.nowScene.Get(); current && current != scene) {
    RemoveCameraStack(current->overlayCamera.Get());
    current->gameObject()->SetActive(false);
    scene->lastScene = current;
  }
  data.nowScene = scene;
  if (scene->overlayCamera)
    AddCameraStack(scene);
  else
    Debug::LogError("相机未设置");
}

void _3DSceneManager::AddCameraStack(Base3DScene* scene) {
  VEYRUN_HOTFIX(&_3DSceneManager::AddCameraStack, this, scene);
  Engine::Camera* main = _3DCamera.Get();
  Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr;
  if (!main || !camera) {
    if (!main) Debug::LogError("_3DSceneManager: no main 3D camera; a scene camera is not stacked");
    return;
  }
  auto& stack = main->cameraStack;
  // Empty entries have to go first, because the name search below dereferences each one.
  std::erase_if(stack, [](const Engine::Ref<Engine::Camera>& c) { return !c; });
  // A camera already in the stack keeps its place, so repeated calls for the same scene do no
  // harm.
  if (std::any_of(stack.begin(), stack.end(), [&](const auto& c) { return c.Get() == camera; })) return;
  camera->renderType = Engine::Camera::RenderType::Overlay;
  const char* before = scene->nowLayer == 2 ? "UICamera2" : "UICamera";
  auto at = std::find_if(stack.begin(), stack.end(), [&](const Engine::Ref<Engine::Camera>& c) {
    return c->gameObject() && c->gameObject()->name() == before;
  });
  if (at == stack.end()) {
    Debug::LogWarning(std::string("_3DSceneManager: the camera stack has no ") + before + "; " +
                      scene->gameObject()->name() + "'s camera is not stacked");
    return;
  }
  // Inserting puts the camera directly in front of the named one: with UICamera, UICamera2 in the
  // stack, a layer 2 scene gives UICamera, scene, UICamera2, and a layer 1 scene gives scene,
  // UICamera, UICamera2.
  stack.insert(at, Engine::Ref<Engine::Camera>(camera));
}

void _3DSceneManager::RemoveCameraStack(Engine::Camera* camera) {
  VEYRUN_HOTFIX(&_3DSceneManager::RemoveCameraStack, this, camera);
  Engine::Camera* main = _3DCamera.Get();
  if (!main || !camera) return;
  std::erase_if(main->cameraStack, [camera](const Engine::Ref<Engine::Camera>& c) { return c.Get() == camera; });
}

void _3DSceneManager::TakeDown(Base3DScene* scene) {
  VEYRUN_HOTFIX(&_3DSceneManager::TakeDown, this, scene);
  RemoveCameraStack(scene->overlayCamera.Get());
  scene->OnRemove();
  scene->gameObject()->SetActive(false);
}

void _3DSceneManager::DestroyByInt(int32_t sceneID) {
  VEYRUN_HOTFIX(&_3DSceneManager::DestroyByInt, this, sceneID);
  Base3DScene* scene = Get3DSceneByInt(sceneID);
  if (!scene) {
    Debug::Log("_3DSceneManager: 3D scene " + IdText(sceneID) + " is not open; nothing destroyed");
    return;
  }
  _3DSceneLayerData& data = GetLayerData(scene->nowLayer);
  Prune(data);
  auto at = std::find_if(data.list.begin(), data.list.end(), [&](const auto& s) { return s.Get() == scene; });
  if (at == data.list.end()) return;
  const size_t pos = static_cast<size_t>(at - data.list.begin());
  const size_t last = data.list.size() - 1;
  // Take a list A, B, C. Removing C, at position 2 of last 2, restores B; removing B only relinks
  // C to A; removing A restores nothing, as does removing a scene that is alone in its layer.
  const bool restore = pos > 0 && pos == last;
  if (pos > 0 && pos < last) {
    // The chain of scenes to restore skips the removed one.
    if (Base3DScene* above = data.list[pos + 1].Get()) above->lastScene = data.list[pos - 1];
  }
  RemoveCameraStack(scene->overlayCamera.Get());
  // The scene leaves the list before OnRemove runs, so code called from there no longer finds it
  // by id. The iterator is invalid from here on, which is why the position was worked out above.
  data.list.erase(at);
  scene->OnRemove();
  scene->gameObject()->SetActive(false);
  if (Base3DScene* back = scene->lastScene.Get(); restore && back) {
    // PlaceScene took this scene's camera out of the stack when it was covered, so it is stacked
    // again along with becoming the current scene.
    data.nowScene = back;
    AddCameraStack(back);
    if (back->sceneId != kWorldSceneId) back->gameObject()->SetActive(true);
  }
  Engine::Object::Destroy(scene->gameObject());
  if (YooAssetManager* loader = YooAssetManager::Instance.Get()) loader->UnloadUnusedAssets();
}

void _3DSceneManager::Clear() {
  VEYRUN_HOTFIX(&_3DSceneManager::Clear, this);
  auto sweep = [this](_3DSceneLayerData& data, bool keepWorld) {
    Prune(data);
    // Walking from the end keeps the lower indexes valid after an erase and takes the newest scene
    // first. With three scenes i runs 2, 1, 0, and an empty list is skipped.
    for (size_t i = data.list.size(); i-- > 0;) {
      Base3DScene* scene = data.list[i].Get();
      if (!scene || (keepWorld && scene->sceneId == kWorldSceneId)) continue;
      TakeDown(scene);
      Engine::Object::Destroy(scene->gameObject());
      data.list.erase(data.list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  };
  sweep(layer1, true);
  sweep(layer2, false);
  // The first sweep spares only the exploration world, so that is the scene left here. Its camera
  // was unstacked if another scene had covered it; if it is still stacked, the call changes
  // nothing.
  if (!layer1.list.empty()) AddCameraStack(layer1.list.front().Get());
}

}  // namespace Veyrun
