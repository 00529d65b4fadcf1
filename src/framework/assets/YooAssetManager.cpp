/*
 * Drives the client's asset packages through their whole life: it sets them up, loads from them,
 * downloads them and unloads them. Init builds one parameter set per package and starts a routine
 * that walks the packages in turn. Loads by path pass through StartHandle, which picks the
 * package, and their completions keep loadingCount and loadingBlockCount. Awake has to run before
 * loads that should find hot-fix files, because it builds the hot-fix root, and Update has to keep
 * running, because pending loads and parses complete from it. The download routines share one
 * pattern: set the progress callback, begin, poll once per frame, then report the end.
 */
#include "framework/assets/YooAssetManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/UrlTool.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IUIManager.h"
#include "framework/assets/AssetParseWorker.h"
#include "framework/assets/MissingAssets.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"

namespace Veyrun {

// Set by Awake, so it refers to the manager that awoke last, and cleared by the destructor of that
// same manager.
Engine::Ref<YooAssetManager> YooAssetManager::Instance;

namespace {

using Assets::Operation;
using Assets::Package;
using Engine::Debug;

// Reads the setting anew on each call, so a changed value applies from the next Init or downloader
// on.
std::chrono::milliseconds NetTimeout() {
  int64_t seconds = Settings::Current().GetInt("assets.timeoutSeconds", 60);
  // Accepts 1 to 3600 seconds. A setting of 0 or 7200, for example, is logged and replaced by 60.
  if (seconds <= 0 || seconds > 3600) {
    Debug::LogError("YooAssetManager: setting assets.timeoutSeconds is out of range; using 60");
    seconds = 60;
  }
  return std::chrono::seconds(seconds);
}

// HTTP GET with the package's time-out and the extra CA file; called on the packages' workers,
// so the settings are read here, once, on the main thread.
Assets::Fetch MakeFetch() {
  // Captured by value in the closure below, which therefore touches no settings object when it
  // runs on a worker.
  std::string caFile = Settings::Current().Get("net.caFile");
  return [caFile](const std::string& url, std::chrono::milliseconds timeout, Assets::FetchStop* stop) {
    Net::HttpOptions options;
    options.readTimeout = timeout;
    // Connecting may not take longer than the request's own time-out: a shorter time-out lowers
    // the connect limit, a longer one leaves the library's default in place.
    options.connectTimeout = std::min(options.connectTimeout, timeout);
    options.caFile = caFile;
    if (stop) {
      // A cancelled download cuts the request short rather than waiting out its time-out.
      options.stop = std::make_shared<Net::HttpStop>();
      // The callback holds its own shared reference to the stop object, so a stop arriving from
      // another thread finds it alive whatever happens to the local options.
      stop->OnStop([http = options.stop] { http->Stop(); });
    }
    Net::HttpResponse response = Net::HttpGet(url, options);
    // Unhooks the callback once the request has returned, so a later stop does not reach for a
    // request that is over.
    if (stop) stop->OnStop(nullptr);
    return Assets::FetchResult{response.ok(), response.status, std::move(response.body), response.error};
  };
}

// The simulation reads local folders only; any remote request fails.
Assets::FetchResult NoRemote(const std::string&, std::chrono::milliseconds, Assets::FetchStop*) {
  return Assets::FetchResult{false, 0, {}, "no remote requests in the desktop simulation"};
}

// Turns a handle into a typed result: null both for a handle without an asset and for an asset of
// another kind. Callers rely on this check before they cast with As. The pointer is borrowed and
// does not keep the asset loaded.
const Assets::Asset* OfKind(const Assets::AssetHandle& handle, Assets::AssetKind kind) {
  const auto& asset = handle.AssetObject();
  return asset && asset->kind == kind ? asset.get() : nullptr;
}

// Edits the text in place and only on a match at its very start. An empty prefix counts as no
// match, so the return value is true only when something was removed.
bool StripPrefix(std::string& text, const std::string& prefix) {
  if (prefix.empty() || text.compare(0, prefix.size(), prefix) != 0) return false;
  text.erase(0, prefix.size());
  return true;
}

// Waits are frame loops over trivial awaitables: the compiler mishandles awaitables that own
// callables (their temporaries are destroyed twice).
struct PackageStep {
  // Borrowed from the manager's package set; the parameters beside it are moved out when the step
  // runs, so a step can be used once.
  Package* package;
  Assets::InitializeParameters parameters;
};

// Takes the steps by value because the routine outlives the Init call that built them; a reference
// would dangle after the first wait. Packages are handled one after another, each through
// initialise, version request and manifest update. A failed step clears ok and is logged, but does
// not end the routine, so a failure in the first package still leaves the second one its turn.
Engine::Routine InitOnline(YooAssetManager* self, std::vector<PackageStep> steps) {
  bool ok = true;
  const auto timeout = NetTimeout();
  for (auto& step : steps) {
    Package& package = *step.package;
    const std::string& name = package.PackageName();
    auto init = package.Initialize(std::move(step.parameters));
    while (!init->IsDone()) co_await Engine::NextFrame{};
    if (init->Status() == Assets::OperationStatus::Succeed) {
      Debug::Log("资源包：" + name + "初始化成功！");
    } else {
      ok = false;
      Debug::LogError("资源包：" + name + "初始化失败：" + EscapeForLog(init->Error()));
    }
    auto version = package.RequestPackageVersion(true, timeout);
    while (!version->IsDone()) co_await Engine::NextFrame{};
    if (version->Status() == Assets::OperationStatus::Succeed) {
      Debug::Log(name + "获取最新资源版本号成功: " + version->PackageVersion());
    } else {
      ok = false;
      Debug::LogError(name + "获取最新资源版本号失败: " + EscapeForLog(version->Error()));
    }
    auto manifest = package.UpdatePackageManifest(version->PackageVersion(), true, timeout);
    while (!manifest->IsDone()) co_await Engine::NextFrame{};
    if (manifest->Status() == Assets::OperationStatus::Succeed) {
      Debug::Log(name + "本地资源版本号更新成功");
    } else {
      ok = false;
      Debug::LogError(name + "本地资源版本号更新失败" + EscapeForLog(manifest->Error()));
    }
  }
  if (self->onInitSuccess) self->onInitSuccess(ok);
  // Means that the routine has run to its end, not that it succeeded: it is set after a failed
  // step too. The callback above runs first and still sees false here, so code that needs the
  // result has to take it from the callback's argument.
  self->inited = true;
}

// The local counterpart of InitOnline: the same order, the same meaning of ok and inited, but
// initialisation is the only step for each package.
Engine::Routine InitSimulation(YooAssetManager* self, std::vector<PackageStep> steps) {
  bool ok = true;
  for (auto& step : steps) {
    const std::string& name = step.package->PackageName();
    auto init = step.package->Initialize(std::move(step.parameters));
    while (!init->IsDone()) co_await Engine::NextFrame{};
    if (init->Status() == Assets::OperationStatus::Succeed) {
      Debug::Log("模拟资源包：" + name + "初始化成功！");
    } else {
      ok = false;
      Debug::LogError("模拟资源包：" + name + "初始化失败：" + EscapeForLog(init->Error()));
    }
  }
  if (self->onInitSuccess) self->onInitSuccess(ok);
  self->inited = true;
}

// Downloads the hot-fix package, after the player's consent where that is required. The finish
// callback carries no status: it runs after a success, after a failure and when there was nothing
// to fetch.
Engine::Routine RunHotfixDownload(YooAssetManager* self, Assets::ResourceDownloaderPtr downloader,
                                  YooAssetManager::DownloadProgress onDownloadProgress,
                                  YooAssetManager::DownloadFinish onDownloadFinish) {
  // A null downloader, as DownloadHotfix passes before Init, is treated like an empty one, so a
  // caller waiting for the finish callback is still answered.
  if (!downloader || downloader->TotalDownloadCount() == 0) {
    if (onDownloadFinish) onDownloadFinish();
    co_return;
  }
  // Set before BeginDownload, so that no progress is reported without a receiver.
  downloader->SetProgressCallback(std::move(onDownloadProgress));
  GameMain* main = GameMain::instance.Get();
  // Shared between this routine and the dialog's callback, because the dialog may keep its
  // callback longer than this routine's frame exists. It starts as true, so without a dialog the
  // wait below ends at once.
  auto allowed = std::make_shared<bool>(true);
  // Either condition is enough to ask first. Both are read once here; changing them while the
  // dialog is open has no effect.
  if (self->hotfixTip || (main && main->inReview)) {
    *allowed = false;
    ConfirmRequest request;
    request.desc = "检测到" + NumberFormat::ZipByte(downloader->TotalDownloadBytes()) + "大小的资源，即将开始下载！";
    request.strTitle = "提示";
    request.strOK = "确认";
    request.strCancel = "取消";
    request.exceptGuide = true;
    // The only place that sets the flag back to true. Nothing is downloaded until this callback
    // has run, and the wait has no time limit.
    request.OK = CallBackFunctionWithObject::Named(self, "YooAssetManager.AllowHotfixDownload",
                                                   [allowed](const Payload&) { *allowed = true; });
    IUIManager& ui = UIManagerSeam::Get();
    ui.CreateConfirmPanel(std::move(request));
    // Applies to the panel just created, so it has to follow CreateConfirmPanel.
    ui.SetConfirmOneButton();
  }
  while (!*allowed) co_await Engine::NextFrame{};
  downloader->BeginDownload();
  while (!downloader->IsDone()) co_await Engine::NextFrame{};
  // The player is told of a failure here, since the finish callback below cannot tell it apart
  // from success.
  if (downloader->Status() != Assets::OperationStatus::Succeed) UIManagerSeam::Get().CreateTipsPanel("更新下载失败");
  if (onDownloadFinish) onDownloadFinish();
}

// Downloads the default package without asking the player. Success and failure differ only in the
// log line; the finish callback runs in both cases and also when there is nothing to fetch.
Engine::Routine RunDownloadAll(Package* package, Assets::ResourceDownloaderPtr downloader,
                               YooAssetManager::DownloadProgress onDownloadProgress,
                               YooAssetManager::DownloadFinish onDownloadFinish) {
  // A copy held in the routine's own frame, with the default name standing in when Init has not
  // created the package.
  const std::string name = package ? package->PackageName() : YooAssetManager::kDefaultPackageName;
  // A null downloader counts as zero files and so leaves through the early return, before it could
  // be dereferenced.
  const int count = downloader ? downloader->TotalDownloadCount() : 0;
  Debug::Log("start to download " + name + ":" + std::to_string(count));
  if (count == 0) {
    Debug::Log(name + ":noneed to download");
    if (onDownloadFinish) onDownloadFinish();
    co_return;
  }
  downloader->SetProgressCallback(std::move(onDownloadProgress));
  downloader->BeginDownload();
  while (!downloader->IsDone()) co_await Engine::NextFrame{};
  if (downloader->Status() == Assets::OperationStatus::Succeed)
    Debug::Log(name + ":download Succeed");
  else
    Debug::Log(name + ":download Fail");
  if (onDownloadFinish) onDownloadFinish();
}

}  // namespace

YooAssetManager::YooAssetManager() = default;

// Takes over the three scene settings; the other members keep the defaults from the class.
YooAssetManager::YooAssetManager(const SceneSettings& settings)
    : PlayMode(settings.PlayMode), asyncOn(settings.asyncOn), hotfixTip(settings.hotfixTip) {}

YooAssetManager::~YooAssetManager() {
  // Another manager may have awoken since and taken Instance over. Destroying the older one must
  // then leave the reference to the newer one alone.
  if (Instance.Get() == this) Instance.Reset();
  // The parses stop before the packages that hold their assets go.
  parser_.reset();
}

void YooAssetManager::Awake() {
  VEYRUN_HOTFIX(&YooAssetManager::Awake, this);
  Instance = Engine::Ref<YooAssetManager>(this);
  // These fallbacks remain in use when there is no entry object, so the root below is well formed
  // in either case.
  int32_t platId = PlatDefine::Plat_Android_NONE;
  int32_t packageVersion = 1;
  if (GameMain* main = GameMain::instance.Get()) {
    platId = main->platId;
    packageVersion = main->packageVersion;
  } else {
    Debug::LogError("YooAssetManager: no entry object; the hot-fix root uses the default platform and version");
  }
  // Replaces the class's default root. With package version 7 the result ends in "/7/" after the
  // platform's name. StartHandle and Lists put this string straight before the path, so the
  // trailing slash is required.
  pathStartHotfixString =
      "Assets/HotfixResources2/" + PlatDefine::GetPlatName(platId) + "/" + std::to_string(packageVersion) + "/";
}

void YooAssetManager::Update() {
  VEYRUN_HOTFIX(&YooAssetManager::Update, this);
  // Parses posted by this frame's completions are taken up on a later frame.
  if (parser_) parser_->Update();
  // Load completions run from here, and they may start further loads or post parses.
  packages_.Update();
}

// Collects what a package needs to initialise. The offset says at which byte the bundle data
// begins, and remote decides between real requests and a fetch function that always fails.
Assets::InitializeParameters YooAssetManager::MakeParameters(const std::string& name, uint32_t offset, bool remote) {
  VEYRUN_HOTFIX(&YooAssetManager::MakeParameters, this, name, offset, remote);
  const Settings& settings = Settings::Current();
  Assets::InitializeParameters p;
  p.shippedRoot = settings.Get("assets.shippedRoot");
  p.cacheRoot = settings.Get("assets.cacheRoot");
  p.publicKeyHex = settings.Get("assets.publicKey");
  p.bundleOffset = offset;
  if (remote) {
    // The package name is the last part of the address, which keeps the two packages' files apart
    // on the server. Both address fields receive this same base.
    std::string base = UrlTool::GetBundleUrl() + "/" + name;
    p.remoteServices = Assets::RemoteServices{base, base};
    p.fetch = MakeFetch();
  } else {
    p.fetch = NoRemote;
  }
  return p;
}

void YooAssetManager::Init(InitCallback onInitSuccess) {
  VEYRUN_HOTFIX(&YooAssetManager::Init, this, onInitSuccess);
  // The parameter hides the member of the same name, hence the explicit this. After the move the
  // parameter must not be called; later code uses the member.
  this->onInitSuccess = std::move(onInitSuccess);
  packageName = kDefaultPackageName;
  // Both pointers are borrowed from packages_ and are set together, before the play mode is looked
  // at. Until this point they are null, which the other methods test for.
  resourcePackage = &packages_.GetOrCreatePackage(kDefaultPackageName);
  hotfixPackage = &packages_.GetOrCreatePackage(kHotfixPackageName);
  packages_.SetDefaultPackage(kDefaultPackageName);

  std::vector<PackageStep> steps;
  switch (PlayMode) {
#ifdef VEYRUN_DEV_TOOLS
    case EPlayMode::EditorSimulateMode:
      steps.push_back({resourcePackage, MakeParameters(kDefaultPackageName, 32, false)});
      steps.push_back({hotfixPackage, MakeParameters(kHotfixPackageName, 32, false)});
      StartCoroutine(InitSimulation(this, std::move(steps)));
      return;
#endif
    case EPlayMode::HostPlayMode:
      steps.push_back({resourcePackage, MakeParameters(kDefaultPackageName, 32, true)});
      steps.push_back({hotfixPackage, MakeParameters(kHotfixPackageName, 32, true)});
      StartCoroutine(InitOnline(this, std::move(steps)));
      return;
    // Only the default package gets a step here, although hotfixPackage has been set above.
    case EPlayMode::WebPlayMode:
      steps.push_back({resourcePackage, MakeParameters(kDefaultPackageName, 0, true)});
      StartCoroutine(InitOnline(this, std::move(steps)));
      return;
    // Reached by the offline mode, by unknown values, and by the simulation mode in builds without
    // VEYRUN_DEV_TOOLS.
    default: break;
  }
  Debug::LogError("YooAssetManager: play mode " + std::to_string(static_cast<int32_t>(PlayMode)) +
                  " is not supported; the packages are not initialised");
  // Answers inside the Init call itself, unlike the supported modes, which answer from their
  // routine. The inited flag stays false on this path.
  if (this->onInitSuccess) this->onInitSuccess(false);
}

const YooAssetManager::Asset* YooAssetManager::Load(const std::string& path, AssetKind kind) {
  VEYRUN_HOTFIX(&YooAssetManager::Load, this, path, kind);
  if (!resourcePackage) return nullptr;
  HandlePtr handle = resourcePackage->LoadAssetSync(pathStartString + path);
  // Released at once: the package keeps the asset until UnloadUnusedAssets finds it unheld.
  return OfKind(*handle, kind);
}

std::optional<std::string> YooAssetManager::LoadText(const std::string& path) {
  VEYRUN_HOTFIX(&YooAssetManager::LoadText, this, path);
  const Asset* asset = Load(path, AssetKind::Text);
  if (!asset) return std::nullopt;
  // The cast is valid because Load returned the asset only if its kind was Text. The caller
  // receives its own copy of the text, so a later unload does not affect it.
  return asset->As<Assets::TextAsset>()->text;
}

void YooAssetManager::LoadTextAsync(const std::string& path,
                                    std::function<void(std::optional<std::string>)> onComplate) {
  VEYRUN_HOTFIX(&YooAssetManager::LoadTextAsync, this, path, onComplate);
  // An empty text file yields an empty string, while a missing asset or another kind yields
  // nullopt, so the caller can tell the two apart. The text is copied out while the asset is still
  // held.
  LoadAsync(path, AssetKind::Text, OnAsset([onComplate = std::move(onComplate)](const Asset* asset) {
              if (!onComplate) return;
              if (asset)
                onComplate(asset->As<Assets::TextAsset>()->text);
              else
                onComplate(std::nullopt);
            }));
}

// Chooses the package for one path and starts the load. The path "ui/icon", for example, is tried
// below the hot-fix root first and otherwise becomes "Assets/PackageResources/ui/icon" in the
// default package.
YooAssetManager::HandlePtr YooAssetManager::StartHandle(const std::string& path, bool async) {
  VEYRUN_HOTFIX(&YooAssetManager::StartHandle, this, path, async);
  const std::string hotfixLocation = pathStartHotfixString + path;
  Package* package = resourcePackage;
  std::string location = pathStartString + path;
  // The choice rests on the listing alone. If the hot-fix package lists the path but the load then
  // fails, the default package is not tried.
  if (hotfixPackage && hotfixPackage->CheckLocationValid(hotfixLocation)) {
    package = hotfixPackage;
    location = hotfixLocation;
  }
  // Happens when a load is asked for before Init. The caller gets a handle that has already failed
  // instead of null, so it can attach its completion in the usual way.
  if (!package) {
    auto handle = std::make_shared<Assets::AssetHandle>(location);
    handle->Fail("the packages are not initialised");
    return handle;
  }
  return async ? package->LoadAssetAsync(location, 0) : package->LoadAssetSync(location);
}

void YooAssetManager::BeginLoad(const std::string& path, AssetKind kind, bool blockclick, bool async, Done done) {
  VEYRUN_HOTFIX(&YooAssetManager::BeginLoad, this, path, kind, blockclick, async, done);
  // Counted before the load starts, because the completion may run inside this call and takes the
  // same amount off again.
  loadingCount += 1;
  if (blockclick) loadingBlockCount += 1;
  HandlePtr handle = StartHandle(path, async);
  // The completion is stored in the handle itself. Capturing a strong pointer there would make the
  // handle keep itself alive, and its asset could never be unloaded.
  std::weak_ptr<Assets::AssetHandle> weak = handle;
  // Completions run inside the call or from Update(); the packages die with this manager, so
  // a load still pending then never completes.
  handle->OnCompleted([this, weak, kind, blockclick, path, location = pathStartString + path,
                       done = std::move(done)](Assets::AssetHandle& h) {
    HandlePtr strong = weak.lock();  // whoever completes the handle holds it
    // Logs only a load that failed. An asset that loaded but has the wrong kind is passed on as
    // null without a line here.
    if (!h.IsValid()) MissingAssets::Log(path, kind, Lists(path), "资源不存在：" + EscapeForLog(location));
    // Both counters drop before the callback runs, so a callback that reads them no longer finds
    // its own load, and one that starts another load counts from the right base.
    loadingCount -= 1;
    if (blockclick) loadingBlockCount -= 1;
    // Hands over the strong handle. A receiver that does not store it lets it go when it returns.
    if (done) done(OfKind(h, kind), std::move(strong));
  });
}

void YooAssetManager::LoadAsync(const std::string& path, AssetKind kind, OnAsset onComplate, bool blockclick) {
  // LoadAsync is overloaded, so the cast is needed to name one overload, and each overload passes
  // a name of its own to stay distinguishable. A changed signature has to be repeated in the cast.
  VEYRUN_HOTFIX_AS(
      static_cast<void (YooAssetManager::*)(const std::string&, AssetKind, OnAsset, bool)>(&YooAssetManager::LoadAsync),
      "YooAssetManager.LoadAsync", this, path, kind, onComplate, blockclick);
  // The handle goes when the completion returns.
  BeginLoad(path, kind, blockclick, asyncOn, [onComplate = std::move(onComplate)](const Asset* asset, HandlePtr) {
    if (onComplate) onComplate(asset);
  });
}

void YooAssetManager::LoadAsync(const std::string& path, AssetKind kind, OnAssetParam onComplate, Payload param,
                                bool blockclick) {
  VEYRUN_HOTFIX_AS(static_cast<void (YooAssetManager::*)(const std::string&, AssetKind, OnAssetParam, Payload, bool)>(
                       &YooAssetManager::LoadAsync),
                   "YooAssetManager.LoadAsyncParam", this, path, kind, onComplate, param, blockclick);
  // The payload travels inside the completion and is lent to the callback by reference for the
  // length of the call.
  BeginLoad(path, kind, blockclick, asyncOn,
            [onComplate = std::move(onComplate), param = std::move(param)](const Asset* asset, HandlePtr) {
              if (onComplate) onComplate(asset, param);
            });
}

void YooAssetManager::LoadAsync(const std::string& path, AssetKind kind, OnAssetParamHandle onComplate, Payload param,
                                bool blockclick) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (YooAssetManager::*)(const std::string&, AssetKind, OnAssetParamHandle, Payload, bool)>(
          &YooAssetManager::LoadAsync),
      "YooAssetManager.LoadAsyncParamHandle", this, path, kind, onComplate, param, blockclick);
  // As in the form above, but the callback also receives the handle and can keep the asset loaded
  // by storing it.
  BeginLoad(path, kind, blockclick, asyncOn,
            [onComplate = std::move(onComplate), param = std::move(param)](const Asset* asset, HandlePtr h) {
              if (onComplate) onComplate(asset, param, std::move(h));
            });
}

void YooAssetManager::LoadAsync(const std::string& path, AssetKind kind, OnAssetHandle onComplate, bool blockclick,
                                bool forceAsync) {
  VEYRUN_HOTFIX_AS(static_cast<void (YooAssetManager::*)(const std::string&, AssetKind, OnAssetHandle, bool, bool)>(
                       &YooAssetManager::LoadAsync),
                   "YooAssetManager.LoadAsyncHandle", this, path, kind, onComplate, blockclick, forceAsync);
  // forceAsync can only add asynchrony: with asyncOn set, passing false does not make the load
  // synchronous.
  BeginLoad(path, kind, blockclick, asyncOn || forceAsync,
            [onComplate = std::move(onComplate)](const Asset* asset, HandlePtr h) {
              if (onComplate) onComplate(asset, std::move(h));
            });
}

void YooAssetManager::LoadAsync(const std::vector<std::string>& pathes, AssetKind kind, OnAssetList onComplate,
                                OnListProgress onProgress, bool blockclick) {
  VEYRUN_HOTFIX_AS(static_cast<void (YooAssetManager::*)(const std::vector<std::string>&, AssetKind, OnAssetList,
                                                         OnListProgress, bool)>(&YooAssetManager::LoadAsync),
                   "YooAssetManager.LoadAsyncList", this, pathes, kind, onComplate, onProgress, blockclick);
  // One state shared by the completions of all paths. It lives as long as any of them is still
  // stored, so it outlasts this call when the loads are asynchronous.
  struct ListState {
    AssetMap result;
    std::vector<HandlePtr> handles;
    size_t finished = 0;
    size_t total = 0;
    OnAssetList onComplate;
    OnListProgress onProgress;
  };
  auto state = std::make_shared<ListState>();
  // Fixed before the first load starts. With three paths that complete inside the loop, the first
  // leaves finished at 1 of 3, so the list callback cannot run early.
  state->total = pathes.size();
  state->onComplate = std::move(onComplate);
  state->onProgress = std::move(onProgress);
  // Gives each requested path an entry from the start, null until its load delivers. A path listed
  // twice has one entry here but still counts twice in total and is loaded twice.
  for (const auto& path : pathes) state->result.emplace(path, nullptr);
  if (pathes.empty()) {
    // Nobody waits forever on an empty list.
    if (state->onComplate) state->onComplate(state->result, state->handles);
    return;
  }
  // The whole list is added at once and each completion takes one off. Three paths completing
  // inside the loop bring the count from 3 down to 0 without touching 0 in between.
  loadingCount += static_cast<int32_t>(pathes.size());
  if (blockclick) loadingBlockCount += static_cast<int32_t>(pathes.size());
  for (const auto& path : pathes) {
    HandlePtr handle = StartHandle(path, asyncOn);
    std::weak_ptr<Assets::AssetHandle> weak = handle;
    handle->OnCompleted([this, weak, state, kind, blockclick, path](Assets::AssetHandle& h) {
      HandlePtr strong = weak.lock();
      // Handles are gathered in the order of completion, which need not be the order of the paths.
      state->handles.push_back(strong);
      // Without an asset there is no packed path; the requested path keeps its key.
      std::string key = path;
      if (!h.AssetPath().empty()) {
        // Cuts at the first dot and then removes whichever root matches:
        // "Assets/PackageResources/ui/icon.png" becomes "Assets/PackageResources/ui/icon" and then
        // "ui/icon". A path below the hot-fix root is left alone by the first strip and shortened
        // by the second.
        key = h.AssetPath().substr(0, h.AssetPath().find('.'));
        StripPrefix(key, pathStartString);
        StripPrefix(key, pathStartHotfixString);
      }
      loadingCount -= 1;
      if (!h.IsValid())
        MissingAssets::Log(path, kind, Lists(path), "资源不存在：" + EscapeForLog(pathStartString + path));
      state->result[key] = OfKind(h, kind);
      state->finished += 1;
      if (blockclick) loadingBlockCount -= 1;
      // The count was raised just above, so four paths report 0.25, 0.5, 0.75 and 1; zero is never
      // reported. The list callback follows the last progress report.
      if (state->onProgress) state->onProgress(static_cast<float>(state->finished) / static_cast<float>(state->total));
      if (state->finished == state->total && state->onComplate) state->onComplate(state->result, state->handles);
    });
  }
}

// Asks about listing only and loads nothing. Before Init both pointers are null and the answer is
// false.
bool YooAssetManager::Lists(const std::string& path) const {
  VEYRUN_HOTFIX(&YooAssetManager::Lists, this, path);
  return (hotfixPackage && hotfixPackage->CheckLocationValid(pathStartHotfixString + path)) ||
         (resourcePackage && resourcePackage->CheckLocationValid(pathStartString + path));
}

void YooAssetManager::LoadParsedAny(const std::string& path, AssetKind kind,
                                    std::function<std::any(const Asset*)> parse, std::function<void(std::any&)> done) {
  VEYRUN_HOTFIX(&YooAssetManager::LoadParsedAny, this, path, kind, parse, done);
  // Passes false for blockclick, so a parsed load appears in loadingCount alone, and only until
  // the asset is in; the parse that follows is not part of that count.
  BeginLoad(path, kind, false, asyncOn,
            [this, parse = std::move(parse), done = std::move(done)](const Asset* asset, HandlePtr h) mutable {
              // Created when the first load completes, not when it is requested. A failed load is
              // posted as well, with a null asset, so parse and done also run for it.
              if (!parser_) parser_ = std::make_unique<AssetParseWorker>();
              // The handle moves to the worker along with the asset pointer, because the pointer
              // alone would not keep the asset loaded during the parse.
              parser_->Post(std::move(h), asset, std::move(parse), std::move(done));
            });
}

size_t YooAssetManager::ParsesInFlight() const { return parser_ ? parser_->Unparsed() : 0; }

// Covers both stages of a parsed load: the package's part first, then the worker's until its
// completion has run. Packages not yet created are skipped.
bool YooAssetManager::LoadsInFlight() const {
  for (const Assets::Package* package : {resourcePackage, hotfixPackage})
    if (package && package->PendingLoadCount() > 0) return true;
  return parser_ && parser_->Uncompleted() > 0;
}

bool YooAssetManager::ChecksInFlight() const {
  for (const Assets::Package* package : {resourcePackage, hotfixPackage})
    if (package && package->RunningCheckCount() > 0) return true;
  return false;
}

// Goes through both packages, since StartHandle may have loaded from either.
void YooAssetManager::UnloadUnusedAssets() {
  VEYRUN_HOTFIX(&YooAssetManager::UnloadUnusedAssets, this);
  if (resourcePackage) resourcePackage->UnloadUnusedAssets();
  if (hotfixPackage) hotfixPackage->UnloadUnusedAssets();
}

void YooAssetManager::CheckHotfixUpdateDate(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish) {
  VEYRUN_HOTFIX(&YooAssetManager::CheckHotfixUpdateDate, this, onDownloadProgress, onDownloadFinish);
  StartCoroutine(DownloadHotfix(std::move(onDownloadProgress), std::move(onDownloadFinish)));
}

void YooAssetManager::StartSlienceDownload(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish) {
  VEYRUN_HOTFIX(&YooAssetManager::StartSlienceDownload, this, onDownloadProgress, onDownloadFinish);
  // With the switch off neither callback runs, so a caller must not wait for onDownloadFinish in
  // that case. Calling DownloadAll directly bypasses the switch.
  if (!slienceDownload) return;
  StartCoroutine(DownloadAll(std::move(onDownloadProgress), std::move(onDownloadFinish)));
}

// Not a coroutine itself: the downloader is created during this call, and the routine returned is
// the one that waits. The caller has to run that routine, as CheckHotfixUpdateDate does.
Engine::Routine YooAssetManager::DownloadHotfix(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish) {
  VEYRUN_HOTFIX(&YooAssetManager::DownloadHotfix, this, onDownloadProgress, onDownloadFinish);
  Assets::ResourceDownloaderPtr downloader;
  if (hotfixPackage)
    downloader = hotfixPackage->CreateResourceDownloader(10, 3, NetTimeout());
  else
    Debug::LogError("YooAssetManager: no hot-fix package to download; Init has not run");
  return RunHotfixDownload(this, std::move(downloader), std::move(onDownloadProgress), std::move(onDownloadFinish));
}

Engine::Routine YooAssetManager::DownloadAll(DownloadProgress onDownloadProgress, DownloadFinish onDownloadFinish) {
  VEYRUN_HOTFIX(&YooAssetManager::DownloadAll, this, onDownloadProgress, onDownloadFinish);
  Assets::ResourceDownloaderPtr downloader;
  // Without a package the downloader stays null, and RunDownloadAll then reports the end at once
  // after the error line.
  if (resourcePackage)
    downloader = resourcePackage->CreateResourceDownloader(10, 5, NetTimeout());
  else
    Debug::LogError("YooAssetManager: no default package to download; Init has not run");
  return RunDownloadAll(resourcePackage, std::move(downloader), std::move(onDownloadProgress),
                        std::move(onDownloadFinish));
}

}  // namespace Veyrun
