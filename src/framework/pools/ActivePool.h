#pragma once
// Pools of reusable scene objects by template path, and a cache of built-in assets by path.
//
// ActivePool holds one BasePool per path: the parked copies (inactive, under the current panel
// manager's object, oldest first), the loaded template and the handles of its loads. A copy
// handed out belongs to the caller until PutRes gives it back. Parked copies that went with
// their scene are skipped and dropped; a copy given back twice is parked once. The entry object
// owns one ActivePool and one ResloadPool for the process. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Payload.h"
#include "core/services/IEntryObjects.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

class BasePool {
 public:
  BasePool(std::string resUrl, bool staticPool);
  ~BasePool();
  BasePool(const BasePool&) = delete;
  BasePool& operator=(const BasePool&) = delete;

  const std::string url;
  const bool staticPool;
  std::vector<Engine::Ref<Engine::GameObject>> goList;
  std::shared_ptr<const Assets::Asset> bundle;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // A parked copy, else a copy of the template (loaded at once when there is none); the
  // callback gets it (null when the template is missing) before it is returned.
  Engine::GameObject* GetRes(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                             const Payload& param, const CallBackGameObject& callback);
  // A parked copy or a copy of a loaded template reaches the callback before the call returns;
  // otherwise the template loads first, and a missing one never calls back.
  void GetResAsync(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale, const Payload& param,
                   const CallBackGameObject& callback);
  void PutRes(Engine::GameObject* goObj);
  // Destroys the parked copies, forgets the template and releases the handles.
  void Clear();
  // Does nothing; a hot-fix may swap shaders a device cannot run.
  void ReplaceUnSupportShader(Engine::GameObject* goObj);

 private:
  // The oldest parked copy still alive, activated; dead ones are dropped on the way.
  Engine::GameObject* TakeParked();
  Engine::GameObject* Copy(Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale);
  void FinishLoad(const Assets::Asset* asset, Assets::AssetHandlePtr handle, const CallBackVo& request, bool hadParent);
  // Loads finishing after the pool went hear of it through this.
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

class ActivePool : public ServiceObject {
 public:
  ActivePool();
  ~ActivePool() override;

  static ActivePool* instance;

  std::map<std::string, std::unique_ptr<BasePool>, std::less<>> dicArray;

  Engine::GameObject* GetRes(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                             Engine::Vector3 scale, const Payload& param, const CallBackGameObject& callback,
                             bool staicPool);
  void GetResAsync(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                   const Payload& param, const CallBackGameObject& callback, bool staicPool);
  // An empty path destroys the object instead of parking it.
  void PutRes(const std::string& url, Engine::GameObject* goObj, bool staicPool);
  // Clears and drops every pool, the static ones only when `clearStatic`.
  void ClearRes(bool clearStatic);

 private:
  BasePool& PoolOf(const std::string& url, bool staicPool);
};

// Built-in assets by path, loaded once; a path that failed keeps answering null until ClearRes.
class ResloadPool : public ServiceObject {
 public:
  ResloadPool();
  ~ResloadPool() override;

  static ResloadPool* instance;

  std::map<std::string, std::shared_ptr<const Assets::Asset>, std::less<>> dicArray;

  const Assets::Asset* Load(const std::string& url);
  void ClearRes();
};

}  // namespace Veyrun
