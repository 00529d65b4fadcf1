#include "framework/assets/AsyncResLoader.h"

#include <algorithm>

#include "base/HotFix.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/ResourceManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {
namespace {

using AssetPtr = AsyncResLoader::AssetPtr;

// One path, as the single routine loads it; each "asynchronous" load completes a frame later.
// Awaited by its caller, it takes pointers into the caller's frame: the operand of a co_await
// must own nothing (the compiler may destroy its temporaries twice).
Engine::Routine LoadOne(const std::string* pathIn, AssetPtr* result) {
  const std::string path = *pathIn;
  const std::string abName = LowerBundleName(path + ".ab");
  if (auto it = BundleResManager::assetBundles.find(abName); it != BundleResManager::assetBundles.end()) {
    // A cached bundle without assets (or an unloaded one) hands back null.
    *result = it->second ? it->second->LoadFirstAsset() : nullptr;
    co_return;
  }
  const auto& listed = BundleResManager::bundleStrings;
  if (std::find(listed.begin(), listed.end(), abName) != listed.end()) {
    const std::string file = BundleResManager::GetAssetBundleFilePath(abName);
    co_await Engine::NextFrame{};
    auto bundle = AssetBundle::LoadFromFile(file, abName);
    if (!bundle) {
      *result = nullptr;
      co_return;
    }
    BundleResManager::assetBundles[abName] = bundle;
    std::vector<std::string> dependencies;
    if (BundleResManager::assetBundleManifest)
      dependencies = BundleResManager::assetBundleManifest->GetAllDependencies(abName);
    for (const auto& dependency : dependencies) {
      // Dependencies are opened one after another and not cached.
      const std::string depFile = BundleResManager::GetAssetBundleFilePath(dependency);
      co_await Engine::NextFrame{};
      static_cast<void>(AssetBundle::LoadFromFile(depFile, dependency));
    }
    *result = bundle->LoadFirstAsset();
    co_return;
  }
  co_await Engine::NextFrame{};
  *result = BuiltinResources::Load(path);
}

// Started routines take their arguments by value: they outlive the call that started them.
Engine::Routine Single(std::string path, AsyncResLoader::Action action) {
  AssetPtr result;
  co_await LoadOne(&path, &result);
  if (action) action(result);
}

Engine::Routine List(std::vector<std::string> pathes, std::shared_ptr<AsyncResLoaderRequest> request,
                     std::function<void(float)> onProgress, std::function<void()> onFinish) {
  if (pathes.empty()) co_await Engine::NextFrame{};
  const size_t n = pathes.size();
  for (size_t j = 0; j < n; ++j) {
    AssetPtr result;
    co_await LoadOne(&pathes[j], &result);
    request->objects.push_back(std::move(result));
    request->progress = static_cast<float>(j + 1) / static_cast<float>(n);
    if (onProgress) onProgress(request->progress);
  }
  request->isDone = true;
  if (onFinish) onFinish();
}

}  // namespace

Engine::Ref<AsyncResLoader> AsyncResLoader::Instance;

void AsyncResLoader::Awake() {
  VEYRUN_HOTFIX(&AsyncResLoader::Awake, this);
  Instance = Engine::Ref<AsyncResLoader>(this);
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

Engine::RoutineId AsyncResLoader::LoadResource(const std::string& path, Action action) {
  VEYRUN_HOTFIX(&AsyncResLoader::LoadResource, this, path, action);
  return StartCoroutine(Single(path, std::move(action)));
}

std::shared_ptr<AsyncResLoaderRequest> AsyncResLoader::LoadResources(const std::vector<std::string>& pathes,
                                                                     std::function<void(float)> onProgress,
                                                                     std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&AsyncResLoader::LoadResources, this, pathes, onProgress, onFinish);
  auto request = std::make_shared<AsyncResLoaderRequest>();
  request->coroutine = StartCoroutine(List(pathes, request, std::move(onProgress), std::move(onFinish)));
  return request;
}

}  // namespace Veyrun
