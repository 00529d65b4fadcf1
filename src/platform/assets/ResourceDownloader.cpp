/*
 * Fetches a list of files on worker threads and checks each against its size and hash before it
 * takes its place in the cache. Workers claim indices from a shared counter and queue one event
 * per claimed file; Update drains that queue on the main thread, counts, runs the callbacks and
 * decides the outcome. One mutex guards the counter, the queue and the number of running workers,
 * while status and totals belong to the main thread. After BeginDownload, Update has to keep being
 * called for the download to complete.
 */
#include "platform/assets/ResourceDownloader.h"

#include <algorithm>
#include <system_error>

#include "platform/assets/Crypto.h"
#include "platform/assets/detail/FileIo.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Assets {

// Settings out of range are brought into it: a concurrency of 0 becomes 1 and 25 becomes 10, and
// negative retries become 0.
ResourceDownloader::ResourceDownloader(std::vector<DownloadFile> files, RemoteServices remote, Fetch fetch,
                                       int maxConcurrency, int retries, std::chrono::milliseconds timeout)
    : files_(std::move(files)),
      remote_(std::move(remote)),
      fetch_(std::move(fetch)),
      maxConcurrency_(std::clamp(maxConcurrency, 1, kMaxConcurrency)),
      retries_(std::max(retries, 0)),
      timeout_(timeout) {
  for (const auto& f : files_) totalBytes_ += static_cast<int64_t>(f.size);
}

ResourceDownloader::~ResourceDownloader() { Cancel(); }

void ResourceDownloader::BeginDownload() {
  if (status_ != OperationStatus::None) return;
  status_ = OperationStatus::Processing;
  if (files_.empty()) {
    Finish(true, {});
    return;
  }
  const size_t count = std::min(files_.size(), static_cast<size_t>(maxConcurrency_));
  // Set before any thread starts, since each worker subtracts itself on leaving and may leave at
  // once.
  running_ = static_cast<int>(count);
  for (size_t i = 0; i < count; ++i) stops_.push_back(std::make_unique<FetchStop>());
  for (size_t i = 0; i < count; ++i) workers_.emplace_back([this, stop = stops_[i].get()] { Work(stop); });
}

void ResourceDownloader::Pause() {
  if (IsDone()) return;
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void ResourceDownloader::Resume() {
  if (IsDone()) return;
  {
    // Changed under the lock so that a worker between testing the flag and falling asleep cannot
    // miss the wake-up.
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  wake_.notify_all();
}

void ResourceDownloader::RequestStop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& stop : stops_) stop->Stop();
}

bool ResourceDownloader::WorkersIdle() {
  std::lock_guard lock(mutex_);
  return running_ == 0;
}

// Blocks until the fetches in flight return. A download that has ended keeps its result, one never
// begun keeps the status None, and events still queued are not delivered.
void ResourceDownloader::Cancel() {
  RequestStop();
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  workers_.clear();
  if (status_ == OperationStatus::Processing) {
    status_ = OperationStatus::Failed;
    error_ = "cancelled";
  }
}

void ResourceDownloader::Work(FetchStop* stop) {
  while (true) {
    size_t index;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !paused_ || stop_; });
      // After a failure elsewhere a worker finishes the file it holds and leaves here, so its last
      // event is queued before the count drops.
      if (stop_ || failed_ || next_ >= files_.size()) {
        --running_;
        return;
      }
      index = next_++;
    }
    const DownloadFile& file = files_[index];
    std::string error;
    bool ok = false;
    int attempts = 0;
    // Even attempts use the main address and odd ones the fallback: 3 retries give main, fallback,
    // main, fallback.
    for (int attempt = 0; attempt <= retries_ && !stop_; ++attempt) {
      ++attempts;
      const std::string url =
          attempt % 2 == 0 ? remote_.GetRemoteMainURL(file.name) : remote_.GetRemoteFallbackURL(file.name);
      if (Attempt(file, url, stop, &error)) {
        ok = true;
        break;
      }
    }
    std::lock_guard lock(mutex_);
    if (!ok) failed_ = true;
    events_.push_back(Event{index, ok, attempts, std::move(error)});
  }
}

bool ResourceDownloader::Attempt(const DownloadFile& file, const std::string& url, FetchStop* stop,
                                 std::string* error) {
  FetchResult result = fetch_ ? fetch_(url, timeout_, stop) : FetchResult{false, 0, {}, "no fetch function"};
  // Tested before the result, so even a complete body is dropped after a stop.
  if (stop_) {
    *error = "cancelled";
    return false;
  }
  if (!result.ok || result.status != 200) {
    *error = "fetch failed (" + std::to_string(result.status) + ") " + result.error;
    return false;
  }
  if (result.body.size() != file.size) {
    *error = "size " + std::to_string(result.body.size()) + " instead of " + std::to_string(file.size);
    return false;
  }
  // Written to a temporary, checked as written, renamed only when it matches.
  std::error_code ec;
  std::filesystem::create_directories(file.target.parent_path(), ec);
  auto temp = file.target;
  temp += ".download" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::string writeError;
  if (!detail::WriteFileAtomic(temp, result.body, &writeError)) {
    *error = writeError;
    return false;
  }
  // Hashes what the file system gives back, not the body in memory. Hashes are compared as text,
  // so the expected one has to be in the form Sha256Hex writes.
  auto written = detail::ReadFile(temp, file.size);
  if (!written || written->size() != file.size || Sha256Hex(*written) != file.sha256) {
    std::filesystem::remove(temp, ec);
    *error = "SHA-256 mismatch";
    return false;
  }
  std::filesystem::rename(temp, file.target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    *error = "cannot move into the cache";
    return false;
  }
  return true;
}

void ResourceDownloader::Update() {
  if (status_ != OperationStatus::Processing) return;
  std::vector<Event> events;
  bool workersDone;
  {
    // Both are taken under one lock: a worker queues its last event before lowering the count, so
    // at 0 no event is left behind.
    std::lock_guard lock(mutex_);
    events.swap(events_);
    workersDone = running_ == 0;
  }
  for (const auto& e : events) {
    const DownloadFile& file = files_[e.file];
    if (e.ok) {
      ++currentCount_;
      currentBytes_ += static_cast<int64_t>(file.size);
      if (progress_) progress_(TotalDownloadCount(), currentCount_, totalBytes_, currentBytes_);
    } else {
      Engine::Debug::LogError("ResourceDownloader: " + file.name + " failed after " + std::to_string(e.attempts) +
                              " attempts: " + e.error);
      if (error_.empty()) error_ = file.name + ": " + e.error;
    }
    if (status_ != OperationStatus::Processing) return;  // a callback cancelled us
  }
  if (!workersDone) return;
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  workers_.clear();
  // One failed or unclaimed file leaves the count short, say 4 of 5, and the first error noted is
  // passed on.
  const bool succeed = currentCount_ == TotalDownloadCount();
  Finish(succeed, succeed ? std::string() : error_);
}

// The status changes before the callbacks run, so they see the download as done. The finish
// handler is called through a copy, so it can replace itself with SetFinishedCallback while
// running.
void ResourceDownloader::Finish(bool succeed, std::string error) {
  status_ = succeed ? OperationStatus::Succeed : OperationStatus::Failed;
  error_ = std::move(error);
  if (succeed && allCached_) allCached_();
  if (auto finished = finished_) finished(succeed);
}

}  // namespace Veyrun::Assets
