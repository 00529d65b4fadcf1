#pragma once
// Loads assets over frames from the legacy bundles (else the built-in resources): one asset with
// a callback, or a list with progress. Its object survives scene loads; routines stop with it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

struct AsyncResLoaderRequest {
  Engine::RoutineId coroutine = 0;
  std::vector<std::shared_ptr<const Assets::Asset>> objects;  // in path order; null for a failed load
  float progress = 0;
  bool isDone = false;
};

class AsyncResLoader : public Engine::Behaviour {
 public:
  using AssetPtr = std::shared_ptr<const Assets::Asset>;
  using Action = std::function<void(AssetPtr)>;

  static Engine::Ref<AsyncResLoader> Instance;

  void Awake() override;

  Engine::RoutineId LoadResource(const std::string& path, Action action);
  std::shared_ptr<AsyncResLoaderRequest> LoadResources(const std::vector<std::string>& pathes,
                                                       std::function<void(float)> onProgress,
                                                       std::function<void()> onFinish);
};

}  // namespace Veyrun
