/*
 * Serves scene objects by path from parked copies, then from a loaded template, and loads the
 * template only when neither is there. ActivePool maps each path to a BasePool and passes requests
 * on; an object given back is parked there until a later request takes it. An asynchronous load
 * comes back through FinishLoad, which keeps the handle and the template before it makes the copy.
 * ClearRes empties a pool before dropping it, and dropping it silences the loads still under way.
 * ResloadPool is a separate cache of built-in assets that makes no copies.
 */
#include "framework/pools/ActivePool.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/MissingAssets.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

ActivePool* ActivePool::instance = nullptr;
ResloadPool* ResloadPool::instance = nullptr;

namespace {

using Engine::Debug;

// Gives a reused copy the pose a new one would get. The parent comes first, since the position,
// scale and rotation set after it are local to that parent.
void Place(Engine::GameObject* go, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale) {
  Engine::Transform* t = go->transform();
  t->SetParent(parent, false);
  t->SetLocalPosition(pos);
  t->SetLocalScale(scale);
  t->SetLocalRotation(Engine::Quaternion::identity());
}

// An object marked for destruction still has an address, so a null test alone would let it be
// parked or handed out.
bool Usable(Engine::GameObject* go) { return go && !go->IsDestroyPending(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// BasePool

BasePool::BasePool(std::string resUrl, bool isStatic) : url(std::move(resUrl)), staticPool(isStatic) {}

// Releases the load handles only. Parked copies are destroyed by Clear, which ActivePool::ClearRes
// calls before it drops a pool.
BasePool::~BasePool() {
  for (auto& handle : assetHandles)
    if (handle) handle->Release();
}

// Takes entries off the front until one is usable and leaves the rest alone: with two dead
// entries, then A, then B, it returns A, logs 2 skipped and keeps B.
Engine::GameObject* BasePool::TakeParked() {
  VEYRUN_HOTFIX(&BasePool::TakeParked, this);
  size_t skipped = 0;
  Engine::GameObject* found = nullptr;
  while (!goList.empty() && !found) {
    Engine::GameObject* go = goList.front().Get();
    goList.erase(goList.begin());
    if (Usable(go))
      found = go;
    else
      ++skipped;
  }
  if (skipped > 0)
    Debug::LogWarning("BasePool: " + std::to_string(skipped) + " parked copies of " + url +
                      " went with their scene; dropped");
  if (found) found->SetActive(true);
  return found;
}

Engine::GameObject* BasePool::Copy(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale) {
  VEYRUN_HOTFIX(&BasePool::Copy, this, parent, pos, scale);
  Engine::GameObject* go = Tools::CreateGameObjectByObject(bundle.get(), parent, pos, scale);
  if (go) go->transform()->SetLocalRotation(Engine::Quaternion::identity());
  return go;
}

Engine::GameObject* BasePool::GetRes(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                                     const Payload& param, const CallBackGameObject& callback) {
  VEYRUN_HOTFIX(&BasePool::GetRes, this, parent, pos, scale, param, callback);
  Engine::GameObject* go = TakeParked();
  if (go) {
    Place(go, parent, pos, scale);
  } else {
    // The result stays in `bundle`, so later copies need no load. A failed load leaves it null,
    // and the next request that finds no parked copy tries again. This path adds nothing to
    // `assetHandles`.
    if (!bundle) bundle = ResourceManager::StartLoadResource(url);
    if (!bundle) MissingAssets::Log(url, Assets::AssetKind::Prefab, false, url + " no url res");
    go = Copy(parent, pos, scale);
  }
  // `go` can be null here when the template is missing, so a replacement for this method has to
  // accept null.
  ReplaceUnSupportShader(go);
  if (callback) callback(go, param);
  return go;
}

void BasePool::GetResAsync(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale, const Payload& param,
                           const CallBackGameObject& callback) {
  VEYRUN_HOTFIX(&BasePool::GetResAsync, this, parent, pos, scale, param, callback);
  if (Engine::GameObject* go = TakeParked()) {
    Place(go, parent, pos, scale);
    ReplaceUnSupportShader(go);
    if (callback) callback(go, param);
    return;
  }
  if (bundle) {
    Engine::GameObject* go = Copy(parent, pos, scale);
    if (callback) callback(go, param);
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError(url + " no url res (no asset loader)");
    return;
  }
  if (!loader->Lists(url)) {
    // The one line of this absence: the load would only add the loader's own.
    MissingAssets::Log(url, Assets::AssetKind::Prefab, false, url + " no url res");
    return;
  }
  CallBackVo request{parent, pos, scale, param, callback};
  // Once the parent is gone, the stored reference reads as null, just as it does for a request
  // made without a parent. This flag lets FinishLoad tell the two apart.
  const bool hadParent = parent != nullptr;
  // A pool dropped by the registry meanwhile must not hear of its loads.
  std::weak_ptr<char> alive = life_;
  // A load under way is not recorded: two requests made before the template arrives each start a
  // load, and each successful one adds its own handle. That is why the pool keeps a list of
  // handles.
  loader->LoadAsync(url, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([this, alive, request = std::move(request), hadParent](
                                                       const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                      // Tested before any member is touched, since `this` no longer points to a
                      // pool once `life_` has gone.
                      if (alive.expired()) return;  // the handle goes with the lambda's copy
                      FinishLoad(asset, std::move(handle), request, hadParent);
                    }));
}

void BasePool::FinishLoad(const Assets::Asset* asset, Assets::AssetHandlePtr handle, const CallBackVo& request,
                          bool hadParent) {
  VEYRUN_HOTFIX(&BasePool::FinishLoad, this, asset, handle, request, hadParent);
  if (!asset || !handle || !handle->AssetObject()) {
    Debug::LogError(url + " no url res");
    // This handle never enters `assetHandles`, so neither Clear nor the destructor would release
    // it.
    if (handle) handle->Release();
    return;
  }
  assetHandles.push_back(handle);
  bundle = handle->AssetObject();
  Engine::Transform* parent = request.parent.Get();
  // A parent about to be destroyed counts as gone, or the new copy would be destroyed along with
  // it.
  if (parent && parent->gameObject()->IsDestroyPending()) parent = nullptr;
  if (hadParent && !parent) {
    // The parent went during the load: the copy waits in the pool for the next request.
    Debug::LogWarning("BasePool: the parent for a copy of " + url + " went during its load; the copy is parked");
    // Parked through PutRes, so it ends up inactive like other returned copies. The request's
    // callback does not run in this case.
    if (Engine::GameObject* go = Copy(nullptr, request.pos, request.scale)) PutRes(go);
    return;
  }
  Engine::GameObject* go = Copy(parent, request.pos, request.scale);
  if (request.callback) request.callback(go, request.param);
}

void BasePool::PutRes(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BasePool::PutRes, this, goObj);
  if (!Usable(goObj)) {
    Debug::LogError("BasePool: a copy of " + url + " given back is null or destroyed; nothing parked");
    return;
  }
  // Parked twice, one object would be handed to two callers. The scan is linear in the number of
  // parked copies.
  if (std::any_of(goList.begin(), goList.end(), [goObj](const auto& ref) { return ref.Get() == goObj; })) {
    Debug::LogError("BasePool: " + goObj->name() + " is already parked in " + url + "; given back twice, ignored");
    return;
  }
  UIManager* ui = UIManager::Instance();
  // Without a panel manager the copy is parked with no parent. The pose it keeps here does not
  // matter later, because Place overwrites it on reuse.
  goObj->transform()->SetParent(ui ? ui->transform() : nullptr, true);
  goList.emplace_back(goObj);
  goObj->SetActive(false);
}

// Copies in use are untouched, since `goList` holds only parked ones. `life_` stays, so a load
// under way still reaches a pool that was cleared but not destroyed.
void BasePool::Clear() {
  VEYRUN_HOTFIX(&BasePool::Clear, this);
  for (size_t i = goList.size(); i-- > 0;)
    if (Engine::GameObject* go = goList[i].Get()) Engine::Object::Destroy(go);
  bundle.reset();
  goList.clear();
  Assets::ReleaseAll(assetHandles);
}

void BasePool::ReplaceUnSupportShader(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BasePool::ReplaceUnSupportShader, this, goObj);
}

// ---------------------------------------------------------------------------------------------
// ActivePool

ActivePool::ActivePool() { instance = this; }

ActivePool::~ActivePool() {
  // A newer pool may have taken over `instance`; destroying the older one must not clear it.
  if (instance == this) instance = nullptr;
}

// The static flag counts only when the pool is created. If a path is first requested with false
// and later with true, its pool stays non-static and ClearRes(false) drops it.
BasePool& ActivePool::PoolOf(const std::string& url, bool staicPool) {
  VEYRUN_HOTFIX(&ActivePool::PoolOf, this, url, staicPool);
  auto at = dicArray.find(url);
  if (at == dicArray.end()) at = dicArray.emplace(url, std::make_unique<BasePool>(url, staicPool)).first;
  return *at->second;
}

Engine::GameObject* ActivePool::GetRes(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                       Engine::Vector3 scale, const Payload& param, const CallBackGameObject& callback,
                                       bool staicPool) {
  VEYRUN_HOTFIX(&ActivePool::GetRes, this, url, parent, pos, scale, param, callback, staicPool);
  return PoolOf(url, staicPool).GetRes(parent, pos, scale, param, callback);
}

void ActivePool::GetResAsync(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                             Engine::Vector3 scale, const Payload& param, const CallBackGameObject& callback,
                             bool staicPool) {
  VEYRUN_HOTFIX(&ActivePool::GetResAsync, this, url, parent, pos, scale, param, callback, staicPool);
  PoolOf(url, staicPool).GetResAsync(parent, pos, scale, param, callback);
}

void ActivePool::PutRes(const std::string& url, Engine::GameObject* goObj, bool staicPool) {
  VEYRUN_HOTFIX(&ActivePool::PutRes, this, url, goObj, staicPool);
  if (url.empty()) {
    if (goObj) Engine::Object::Destroy(goObj);
    return;
  }
  // Checked before PoolOf, so that a bad object does not create an empty pool for its path.
  if (!Usable(goObj)) {
    Debug::LogError("ActivePool: a copy given back to " + url + " is null or destroyed; nothing parked");
    return;
  }
  // A copy given back after ClearRes dropped its pool gets a new one, which can hand it out again
  // without loading the template.
  PoolOf(url, staicPool).PutRes(goObj);
}

void ActivePool::ClearRes(bool clearStatic) {
  VEYRUN_HOTFIX(&ActivePool::ClearRes, this, clearStatic);
  for (auto at = dicArray.begin(); at != dicArray.end();) {
    if (clearStatic || !at->second->staticPool) {
      at->second->Clear();
      // Destroying the pool expires `life_`, so its unfinished loads end without a callback.
      // `erase` returns the next entry, which keeps the walk valid.
      at = dicArray.erase(at);
    } else {
      ++at;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// ResloadPool

ResloadPool::ResloadPool() { instance = this; }

ResloadPool::~ResloadPool() {
  if (instance == this) instance = nullptr;
}

const Assets::Asset* ResloadPool::Load(const std::string& url) {
  VEYRUN_HOTFIX(&ResloadPool::Load, this, url);
  if (auto at = dicArray.find(url); at != dicArray.end()) return at->second.get();
  auto asset = BuiltinResources::Load(url);
  // Read before the move below empties `asset`. The cache's reference keeps the returned pointer
  // valid until ClearRes; a caller must not hold it longer on that basis.
  const Assets::Asset* raw = asset.get();
  dicArray.emplace(url, std::move(asset));
  return raw;
}

void ResloadPool::ClearRes() {
  VEYRUN_HOTFIX(&ResloadPool::ClearRes, this);
  // The cache drops its references first, so that it holds none of these assets when the loader is
  // asked to unload unused ones.
  dicArray.clear();
  if (YooAssetManager* loader = YooAssetManager::Instance.Get()) loader->UnloadUnusedAssets();
}

}  // namespace Veyrun
