#pragma once
// The background download of the rest of the default package while the player plays: one
// object for the process. It pauses on carrier data unless the player has agreed (a device-wide
// preference), restarts a failed download at most every failRetryTime seconds of real time,
// and tells everyone whether the download has finished. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/assets/ResourceDownloader.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun {

class PackageDownloader : public Engine::Behaviour {
 public:
  static constexpr const char* kAllowKey = "AllowDownloadYiDongXiaZai";
  static constexpr int32_t kNewAccountTaskId = 11000013;
  static constexpr int32_t kNewAccountTowerLevel = 31;

  static Engine::Ref<PackageDownloader> _instance;
  // Creates the object "PackageDownloader" on first use.
  static PackageDownloader* Instance();

  bool init = false;
  bool saveTip = false;
  bool allowYiDongXiaZai = false;
  bool autoPuase = false;
  bool pausing = false;
  Assets::ResourceDownloaderPtr downloaderOperation;
  bool downloadFinish = false;
  float failRetryTime = 5;
  float lastRetryTime = 0;
  int64_t CurrentBytes = 0;
  float CurrentProgress = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // True: on to the main scene. False: the caller forces the download screen.
  bool CheckWhenLoadEnd();
  void CreateDownloader();
  void StartDownload();
  void PauseDownload(bool autoPause);
  void ResumeDownload();
  void FailRetry();
  void SetAllowAutPause(bool allow);
  static bool CheckWiFi();
  static bool CheckYiDong();
  static bool NewAccount();
  float GetProgress();
  int64_t GetCurrentDownloadBytes();
  // The bytes the download fetches in all, fixed when the download is created.
  int64_t GetTotalDownloadBytes();
  // The operation ended failed (pause and resume do nothing then).
  bool Failed() const;
  bool CheckManHuangGuide();
  bool CheckManHuangLevel();
  // Hooks for the hot-fix scripts; empty here.
  std::function<void()> CheckWhenStartTip();
  bool CheckChangeStatusTip();
  // The operation's completion callback (success flag); kept across restarts.
  void SetDownloadFinished(std::function<void(bool)> onFinished);

 private:
  // Drops the held operation, cancelling it when still running.
  void DropOperation();
  void Attach();

  // Replaced downloads still ending their fetches in flight; dropped once their workers are idle,
  // so a replacement never waits on the network.
  std::vector<Assets::ResourceDownloaderPtr> retired_;
  int64_t totalBytes_ = 0;
  std::function<void(bool)> onFinished_;
};

}  // namespace Veyrun
