/*
 * Fetches what the default package still lacks while the game runs, and answers whether the player
 * may go on without it. CreateDownloader makes the operation and fixes the total, StartDownload
 * sets it going, and Update then polls it every frame to note success, restart a failure or pause
 * and resume with the kind of network. `downloadFinish` is the flag the gates read, while
 * `pausing` and `autoPuase` say whether the download is held and whether Update may release it. An
 * operation that is replaced while its workers are busy waits in `retired_` until they are idle.
 */
#include "framework/assets/PackageDownloader.h"

#include <chrono>
#include <string>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/SeamStandIn.h"
#include "core/services/IUIManager.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/Package.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

Engine::Ref<PackageDownloader> PackageDownloader::_instance;

namespace {

using Engine::Debug;

constexpr int kConcurrency = 10;
constexpr int kRetries = 5;
constexpr auto kTimeout = std::chrono::seconds(60);
constexpr int32_t kCheckDownloadPanel = 4010;

Assets::Package* DefaultPackage() {
  YooAssetManager* manager = YooAssetManager::Instance.Get();
  return manager ? manager->resourcePackage : nullptr;
}

}  // namespace

PackageDownloader* PackageDownloader::Instance() {
  if (PackageDownloader* existing = _instance.Get()) return existing;
  Engine::GameObject* go = Engine::GameObject::Create("PackageDownloader");
  PackageDownloader* downloader = go->AddComponent<PackageDownloader>();
  _instance = Engine::Ref<PackageDownloader>(downloader);
  return downloader;
}

void PackageDownloader::Awake() {
  VEYRUN_HOTFIX(&PackageDownloader::Awake, this);
  _instance = Engine::Ref<PackageDownloader>(this);
  allowYiDongXiaZai = localStorage::getItem(kAllowKey) == "true";
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  const YooAssetManager* manager = YooAssetManager::Instance.Get();
  // Read once, here: the asset manager must exist and be in host play mode before this object is
  // created, or Update never watches the download.
  init = manager && manager->PlayMode == EPlayMode::HostPlayMode;
}

void PackageDownloader::OnDestroy() {
  VEYRUN_HOTFIX(&PackageDownloader::OnDestroy, this);
  DropOperation();
}

void PackageDownloader::DropOperation() {
  // A replaced download would otherwise keep fetching beside its successor.
  if (downloaderOperation && !downloaderOperation->WorkersIdle()) {
    // The callback goes first, so that the stopped download cannot report an end that listeners
    // would take for its successor's.
    downloaderOperation->SetFinishedCallback(nullptr);
    downloaderOperation->RequestStop();
    retired_.push_back(std::move(downloaderOperation));
  }
  downloaderOperation.reset();
}

void PackageDownloader::Attach() {
  if (!downloaderOperation) return;
  // The callback holds a reference rather than `this`, because the operation may end after this
  // component is gone.
  Engine::Ref<PackageDownloader> self(this);
  downloaderOperation->SetFinishedCallback([self](bool succeed) {
    PackageDownloader* me = self.Get();
    if (!me) return;
    // The handler is looked up when the operation ends, so one set after Attach is still called
    // and restarts keep it. Calling a copy lets the handler replace itself through
    // SetDownloadFinished while it runs.
    if (auto finished = me->onFinished_) finished(succeed);
  });
}

void PackageDownloader::SetDownloadFinished(std::function<void(bool)> onFinished) {
  VEYRUN_HOTFIX(&PackageDownloader::SetDownloadFinished, this, onFinished);
  onFinished_ = std::move(onFinished);
}

void PackageDownloader::CreateDownloader() {
  VEYRUN_HOTFIX(&PackageDownloader::CreateDownloader, this);
  DropOperation();
  Assets::Package* package = DefaultPackage();
  if (!package) {
    Debug::LogError("PackageDownloader: no default package; nothing to download");
    totalBytes_ = 0;
    // Without a package there is nothing to wait for, so the checks on `downloadFinish` let the
    // player through.
    downloadFinish = true;
    return;
  }
  downloaderOperation = package->CreateResourceDownloader(kConcurrency, kRetries, kTimeout);
  totalBytes_ = downloaderOperation->TotalDownloadBytes();
  Attach();
  if (downloaderOperation->TotalDownloadCount() > 0) {
    downloadFinish = false;
  } else {
    Debug::Log(package->PackageName() + ":noneed to download");
    downloaderOperation->Cancel();  // nothing started, so nothing to wait for
    downloadFinish = true;
  }
}

// An established account with nothing to fetch goes straight on. Otherwise the download starts,
// and the answer depends on the account: a new one goes on while the files arrive, an established
// one with files left gets false.
bool PackageDownloader::CheckWhenLoadEnd() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckWhenLoadEnd, this);
  CreateDownloader();
  const bool newAccount = NewAccount();
  if (!newAccount && !(downloaderOperation && downloaderOperation->TotalDownloadCount() > 0)) return true;
  StartDownload();
  // The pause has to follow StartDownload, which clears `pausing`.
  if (CheckYiDong() && !allowYiDongXiaZai) PauseDownload(true);
  return newAccount;
}

void PackageDownloader::StartDownload() {
  VEYRUN_HOTFIX(&PackageDownloader::StartDownload, this);
  if (!downloaderOperation) return;
  // An ended download cannot begin again; a fresh one fetches what is still missing.
  if (Failed()) {
    FailRetry();
    return;
  }
  downloaderOperation->BeginDownload();
  pausing = false;
}

bool PackageDownloader::Failed() const {
  return downloaderOperation && downloaderOperation->Status() == Assets::OperationStatus::Failed;
}

void PackageDownloader::PauseDownload(bool autoPause) {
  VEYRUN_HOTFIX(&PackageDownloader::PauseDownload, this, autoPause);
  // A failed operation is left unpaused, so `pausing` does not claim to hold a download that
  // Update is about to restart.
  if (!downloaderOperation || Failed()) return;
  // Update lifts only a pause made with true. One made with false lasts, even on Wi-Fi, until a
  // caller resumes or restarts the download.
  autoPuase = autoPause;
  downloaderOperation->Pause();
  pausing = true;
  CurrentBytes = GetCurrentDownloadBytes();
  CurrentProgress = totalBytes_ > 0 ? static_cast<float>(static_cast<double>(CurrentBytes) / totalBytes_) : 1.0f;
}

void PackageDownloader::ResumeDownload() {
  VEYRUN_HOTFIX(&PackageDownloader::ResumeDownload, this);
  if (!downloaderOperation || Failed()) return;
  downloaderOperation->Resume();
  pausing = false;
  saveTip = false;
}

void PackageDownloader::FailRetry() {
  VEYRUN_HOTFIX(&PackageDownloader::FailRetry, this);
  // Noted before the package is looked up, so an attempt that finds no package also waits the full
  // interval before the next.
  lastRetryTime = Engine::Time::realtimeSinceStartup();
  Assets::Package* package = DefaultPackage();
  if (!package) return;
  DropOperation();
  // The fresh download leaves out what the failed one already cached; the total stays.
  downloaderOperation = package->CreateResourceDownloader(kConcurrency, kRetries, kTimeout);
  Attach();
  downloaderOperation->BeginDownload();
  // A restart on carrier data without the player's consent therefore runs only until Update sees
  // it unpaused and pauses it again.
  pausing = false;
}

// Consent alone does not resume a paused download: while the flag is set, Update returns before
// its resume check, so the caller also calls ResumeDownload.
void PackageDownloader::SetAllowAutPause(bool allow) {
  VEYRUN_HOTFIX(&PackageDownloader::SetAllowAutPause, this, allow);
  allowYiDongXiaZai = allow;
  localStorage::setItem(kAllowKey, allow ? "true" : "false");
}

bool PackageDownloader::CheckWiFi() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckWiFi);
  return Engine::Application::internetReachability() == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool PackageDownloader::CheckYiDong() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckYiDong);
  return Engine::Application::internetReachability() == Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool PackageDownloader::NewAccount() {
  VEYRUN_HOTFIX(&PackageDownloader::NewAccount);
  IPlayerFacts& facts = PlayerFactsSeam::Get();
  // Both conditions must hold: with the task unfinished, level 30 still counts as new and level 31
  // does not.
  return !facts.TanSuoTaskFinished(kNewAccountTaskId) && facts.WuJinNowLevel() < kNewAccountTowerLevel;
}

int64_t PackageDownloader::GetCurrentDownloadBytes() {
  VEYRUN_HOTFIX(&PackageDownloader::GetCurrentDownloadBytes, this);
  if (pausing) return CurrentBytes;
  if (!downloaderOperation) return 0;
  // Counting back from what is left keeps progress steady across restarts, whose operations have
  // smaller totals. With 100 bytes in all and 40 cached before a failure, the new operation totals
  // 60; after 10 of those, 50 are left and the result is 50, not 10.
  const int64_t left = downloaderOperation->TotalDownloadBytes() - downloaderOperation->CurrentDownloadBytes();
  return totalBytes_ - left;
}

int64_t PackageDownloader::GetTotalDownloadBytes() {
  VEYRUN_HOTFIX(&PackageDownloader::GetTotalDownloadBytes, this);
  return totalBytes_;
}

float PackageDownloader::GetProgress() {
  VEYRUN_HOTFIX(&PackageDownloader::GetProgress, this);
  if (pausing) return CurrentProgress;
  // A total of 0 means either that nothing was needed, which is 1, or that no download has been
  // created yet, which is 0.
  if (totalBytes_ <= 0) return downloadFinish ? 1.0f : 0.0f;
  // The division is done in double because a float holds whole numbers exactly only up to
  // 16,777,216, far less than a large download in bytes.
  return static_cast<float>(static_cast<double>(GetCurrentDownloadBytes()) / static_cast<double>(totalBytes_));
}

// Doubles as check and prompt: while files are missing it opens the download panel and returns
// false, so the caller should just stop.
bool PackageDownloader::CheckManHuangGuide() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckManHuangGuide, this);
  if (downloadFinish) return true;
  UIManagerSeam::Get().CreateAsync(kCheckDownloadPanel);
  return false;
}

bool PackageDownloader::CheckManHuangLevel() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckManHuangLevel, this);
  return CheckManHuangGuide();
}

std::function<void()> PackageDownloader::CheckWhenStartTip() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckWhenStartTip, this);
  return nullptr;
}

bool PackageDownloader::CheckChangeStatusTip() {
  VEYRUN_HOTFIX(&PackageDownloader::CheckChangeStatusTip, this);
  return false;
}

void PackageDownloader::Update() {
  VEYRUN_HOTFIX(&PackageDownloader::Update, this);
  // Comes before the early return so that replaced operations are released even when the download
  // has finished or is not being watched.
  std::erase_if(retired_, [](const Assets::ResourceDownloaderPtr& op) { return op->WorkersIdle(); });
  if (!init || !downloaderOperation || downloadFinish) return;
  const Assets::OperationStatus status = downloaderOperation->Status();
  // Only a success finishes the download; a failure is restarted below.
  if (status == Assets::OperationStatus::Succeed) downloadFinish = true;
  if (status == Assets::OperationStatus::Failed) {
    // Real time is used, so a changed game speed does not matter. After a restart at 100 s with
    // failRetryTime 5, a failure at 102 s is restarted once the clock passes 105 s.
    if (Engine::Time::realtimeSinceStartup() > lastRetryTime + failRetryTime) FailRetry();
    return;
  }
  if (allowYiDongXiaZai) return;
  // With no network at all neither branch applies, and the download keeps the state it has.
  if (autoPuase && CheckWiFi() && pausing) {
    ResumeDownload();
  } else if (CheckYiDong() && !pausing) {
    PauseDownload(true);
    saveTip = true;
  }
}

// The header declares this instantiation extern, so one source file has to define it.
template class Seam<IPlayerFacts, StandIns::PlayerFacts>;

}  // namespace Veyrun
