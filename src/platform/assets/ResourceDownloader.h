#pragma once
// Downloads the bundles of a manifest that the device holds neither in its cache nor among the
// shipped files. A bounded pool of worker threads (at most 10) fetches; each file is checked
// against its manifest size and SHA-256 in a temporary file and only then renamed into the
// cache, so a failed file is never cached. A file is tried 1 + retries times, alternating the
// main and the fallback address. The first file that fails every try fails the download: no
// new file is started. Progress and completion reach the callbacks on the main thread, from
// Update() (Package::Update pumps every downloader it created). Destruction or Cancel() stops
// the workers and joins them; a fetch in flight is cut short, its result discarded. A pause lets
// the files in flight finish and starts no new one until Resume().

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Veyrun::Assets {

struct DownloadFile {
  std::string name;  // file name on the server
  uint64_t size = 0;
  std::string sha256;
  std::filesystem::path target;  // place in the cache
};

class ResourceDownloader {
 public:
  // Arguments: total file count, downloaded file count, total bytes, downloaded bytes.
  using Progress = std::function<void(int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes)>;
  using Finished = std::function<void(bool succeed)>;

  static constexpr int kMaxConcurrency = 10;

  // maxConcurrency is clamped to 1..10, retries to 0 or more.
  ResourceDownloader(std::vector<DownloadFile> files, RemoteServices remote, Fetch fetch, int maxConcurrency,
                     int retries, std::chrono::milliseconds timeout);
  ~ResourceDownloader();
  ResourceDownloader(const ResourceDownloader&) = delete;
  ResourceDownloader& operator=(const ResourceDownloader&) = delete;

  int TotalDownloadCount() const noexcept { return static_cast<int>(files_.size()); }
  int64_t TotalDownloadBytes() const noexcept { return totalBytes_; }
  int CurrentDownloadCount() const noexcept { return currentCount_; }
  int64_t CurrentDownloadBytes() const noexcept { return currentBytes_; }
  int MaxConcurrency() const noexcept { return maxConcurrency_; }
  const std::vector<DownloadFile>& Files() const noexcept { return files_; }

  void SetProgressCallback(Progress progress) { progress_ = std::move(progress); }
  void SetFinishedCallback(Finished finished) { finished_ = std::move(finished); }
  // Runs once every file is in the cache, just before a successful finish; the package's hook.
  void SetAllCachedCallback(std::function<void()> allCached) { allCached_ = std::move(allCached); }

  // Starts the workers once; with nothing to fetch the download succeeds at once.
  void BeginDownload();
  bool IsDone() const noexcept { return status_ == OperationStatus::Succeed || status_ == OperationStatus::Failed; }
  OperationStatus Status() const noexcept { return status_; }
  const std::string& Error() const noexcept { return error_; }

  // Stops and joins the workers; an unfinished download ends failed, without callbacks.
  void Cancel();
  // Cancel() without the wait: no file starts any more and the fetches in flight are cut short;
  // the workers end once those return (destruction or Cancel() joins them).
  void RequestStop();
  // No worker is running any more.
  bool WorkersIdle();
  // Cancel() has begun: no file starts any more and a fetch still in flight is discarded.
  bool Stopping() const noexcept { return stop_; }
  // While paused the status stays Processing; both do nothing once the download has ended.
  void Pause();
  void Resume();
  bool Paused() const noexcept { return paused_; }
  // Main thread, once per frame: delivers progress and completion.
  void Update();

 private:
  struct Event {
    size_t file;
    bool ok;
    int attempts;
    std::string error;
  };
  void Work(FetchStop* stop);
  bool Attempt(const DownloadFile& file, const std::string& url, FetchStop* stop, std::string* error);
  void Finish(bool succeed, std::string error);

  std::vector<DownloadFile> files_;
  RemoteServices remote_;
  Fetch fetch_;
  int maxConcurrency_;
  int retries_;
  std::chrono::milliseconds timeout_;
  int64_t totalBytes_ = 0;

  // Main-thread state.
  OperationStatus status_ = OperationStatus::None;
  std::string error_;
  int currentCount_ = 0;
  int64_t currentBytes_ = 0;
  Progress progress_;
  Finished finished_;
  std::function<void()> allCached_;

  // Shared with the workers.
  std::mutex mutex_;
  size_t next_ = 0;
  std::vector<Event> events_;
  int running_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> failed_{false};
  std::atomic<bool> paused_{false};
  std::condition_variable wake_;
  std::vector<std::thread> workers_;
  std::vector<std::unique_ptr<FetchStop>> stops_;  // one a worker
};

using ResourceDownloaderPtr = std::shared_ptr<ResourceDownloader>;

}  // namespace Veyrun::Assets
