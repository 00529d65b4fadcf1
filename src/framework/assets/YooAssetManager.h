#pragma once
// The one asset loader of the client: owns the default package ("DefaultPackage", locations
// under "Assets/PackageResources/") and the hot-fix package ("HotfixPackage", locations under
// "Assets/HotfixResources2/<platform>/<package version>/"), pumps them every frame, and loads
// by path relative to those roots, hot-fix package first when its manifest lists the path.
//
// Play modes: desktop simulation (0, VEYRUN_DEV_TOOLS builds only: both packages read from the
// local shipped and cache folders, no version or manifest request), online (2: both packages,
// version and manifest from the update server, bundle data at byte 32), web (3: default
// package alone, bundle data at byte 0). Offline (1) and other values are refused with an
// error line and a failed Init.
//
// An asset handed to a completion is null when missing or not of the kind asked for. It stays
// valid while its handle is held: by the caller in the forms that hand the handle over, by the
// manager in the forms without one, where the asset is lent for the completion (for Load, for
// the caller's own call): the manager releases that handle when the completion returns (when
// Load returns), and the asset stays loaded until the next UnloadUnusedAssets finds no handle
// holding it. A caller that keeps an asset longer takes a form with a handle. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/Package.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class AssetParseWorker;

enum class EPlayMode : int32_t { EditorSimulateMode = 0, OfflinePlayMode = 1, HostPlayMode = 2, WebPlayMode = 3 };

class YooAssetManager : public Engine::Behaviour {
 public:
  using Asset = Assets::Asset;
  using AssetKind = Assets::AssetKind;
  using HandlePtr = Assets::AssetHandlePtr;
  // true when every initialisation step succeeded.
  using InitCallback = std::function<void(bool ok)>;

  using OnAsset = std::function<void(const Asset*)>;
  using OnAssetParam = std::function<void(const Asset*, const Payload&)>;
  using OnAssetParamHandle = std::function<void(const Asset*, const Payload&, HandlePtr)>;
  using OnAssetHandle = std::function<void(const Asset*, HandlePtr)>;
  using AssetMap = std::map<std::string, const Asset*>;
  using OnAssetList = std::function<void(const AssetMap&, const std::vector<HandlePtr>&)>;
  using OnListProgress = std::function<void(float)>;

  using DownloadProgress =
      std::function<void(int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes)>;
  using DownloadFinish = std::function<void()>;

  static constexpr const char* kDefaultPackageName = "DefaultPackage";
  static constexpr const char* kHotfixPackageName = "HotfixPackage";
  // The default package's root: a path asked for is a location below it.
  static constexpr const char* kDefaultRoot = "Assets/PackageResources/";

  struct SceneSettings {
    EPlayMode PlayMode = EPlayMode::HostPlayMode;
    bool asyncOn = true;
    bool hotfixTip = false;
  };

  YooAssetManager();
  explicit YooAssetManager(const SceneSettings& settings);
  ~YooAssetManager() override;

  static Engine::Ref<YooAssetManager> Instance;

  EPlayMode PlayMode = EPlayMode::HostPlayMode;
  bool asyncOn = true;
  bool hotfixTip = false;
  bool slienceDownload = true;
  std::string pathStartString = kDefaultRoot;
  std::string pathStartHotfixString = "Assets/HotfixResources/";
  Assets::Package* resourcePackage = nullptr;
  Assets::Package* hotfixPackage = nullptr;
  int32_t loadingCount = 0;
  int32_t loadingBlockCount = 0;
  bool inited = false;
  std::string packageName;
  InitCallback onInitSuccess;

  void Awake() override;
  void Update() override;

  void Init(InitCallback onInitSuccess);

  // Synchronous, default package alone; null when missing or of another kind. Not counted,
  // not logged; the handle is kept by the manager.
  const Asset* Load(const std::string& path, AssetKind kind);
  // The text of a text asset of the default package.
  std::optional<std::string> LoadText(const std::string& path);
  // Hot-fix package first; nullopt when missing or not text. Synchronous by asyncOn.
  void LoadTextAsync(const std::string& path, std::function<void(std::optional<std::string>)> onComplate);

  void LoadAsync(const std::string& path, AssetKind kind, OnAsset onComplate, bool blockclick = false);
  void LoadAsync(const std::string& path, AssetKind kind, OnAssetParam onComplate, Payload param,
                 bool blockclick = false);
  void LoadAsync(const std::string& path, AssetKind kind, OnAssetParamHandle onComplate, Payload param,
                 bool blockclick = false);
  void LoadAsync(const std::string& path, AssetKind kind, OnAssetHandle onComplate, bool blockclick = false,
                 bool forceAsync = false);
  // Keys are the paths as given; an empty list answers at once with empty results.
  void LoadAsync(const std::vector<std::string>& pathes, AssetKind kind, OnAssetList onComplate,
                 OnListProgress onProgress = nullptr, bool blockclick = false);

  // Whether a package lists `path`: the hot-fix package at its location, else the default one.
  bool Lists(const std::string& path) const;

  // Loads an asset by `asyncOn`, hands it (null when missing or not of the kind) to `parse` on
  // the manager's parsing worker and what that returns to `done` on the main thread, at an Update
  // after the parse has finished; the completions come in the order of the loads. The handle is
  // held until `done` returns. Neither runs once the manager is gone. `parse` may touch the asset
  // and its own captures only.
  template <class Result>
  void LoadParsedAsync(const std::string& path, AssetKind kind, std::function<Result(const Asset*)> parse,
                       std::function<void(Result)> done) {
    LoadParsedAny(
        path, kind, [parse = std::move(parse)](const Asset* asset) { return std::any(parse(asset)); },
        [done = std::move(done)](std::any& result) {
          if (done) done(std::move(*std::any_cast<Result>(&result)));
        });
  }
  // Parsed loads whose parse is still running or waiting on the worker.
  size_t ParsesInFlight() const;
  // Whether an async load of either package, or a parsed load, has not yet completed.
  bool LoadsInFlight() const;
  // Whether either package is checking a bundle on its worker.
  bool ChecksInFlight() const;

  void UnloadUnusedAssets();

  void CheckHotfixUpdateDate(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish);
  void StartSlienceDownload(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish);
  Engine::Routine DownloadHotfix(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish);
  Engine::Routine DownloadAll(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish);

  Assets::PackageSet& Packages() { return packages_; }

 private:
  using Done = std::function<void(const Asset*, HandlePtr)>;
  // One path: counting, the package to use, sync or async, the completion.
  void BeginLoad(const std::string& path, AssetKind kind, bool blockclick, bool async, Done done);
  HandlePtr StartHandle(const std::string& path, bool async);
  void LoadParsedAny(const std::string& path, AssetKind kind, std::function<std::any(const Asset*)> parse,
                     std::function<void(std::any&)> done);
  Assets::InitializeParameters MakeParameters(const std::string& name, uint32_t offset, bool remote);

  Assets::PackageSet packages_;
  // Made with the first parsed load; joined when the manager goes.
  std::unique_ptr<AssetParseWorker> parser_;
};

}  // namespace Veyrun
