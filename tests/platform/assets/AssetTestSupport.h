#pragma once
// Packages built in-process with a test key, and a fetch that serves a folder.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/detail/FileIo.h"

namespace Veyrun::Assets::Testing {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("veyrun-assets-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Serves "<base>/<file>" from `root`; a query string is ignored.
class FakeServer {
 public:
  explicit FakeServer(std::filesystem::path root, std::string base = "http://cdn/Pkg")
      : root_(std::move(root)), base_(std::move(base)) {}

  Fetch fetch() {
    return [this](const std::string& url, std::chrono::milliseconds, FetchStop* stop) { return Serve(url, stop); };
  }
  const std::string& base() const { return base_; }
  int requests() const { return requests_; }
  int requestsFor(const std::string& file) {
    std::lock_guard lock(mutex_);
    return perFile_[file];
  }
  int maxInFlight() const { return maxInFlight_; }
  // Answers this file with a changed body (same size) or a cut one.
  void Corrupt(const std::string& file) {
    std::lock_guard lock(mutex_);
    corrupt_[file] = true;
  }
  void Truncate(const std::string& file) {
    std::lock_guard lock(mutex_);
    truncate_[file] = true;
  }
  void Heal(const std::string& file) {
    std::lock_guard lock(mutex_);
    corrupt_[file] = false;
    truncate_[file] = false;
  }
  // Every fetch waits until Open().
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      closed_ = false;
    }
    cv_.notify_all();
  }
  bool IsOpen() {
    std::lock_guard lock(mutex_);
    return !closed_;
  }
  void WaitForInFlight(int n) {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return inFlight_ >= n; });
  }

 private:
  // A closed server holds the fetch until it opens or the fetch is stopped.
  FetchResult Serve(const std::string& url, FetchStop* stop) {
    ++requests_;
    std::string file = url.substr(0, url.find('?'));
    if (file.rfind(base_ + "/", 0) != 0) return {false, 404, {}, "unknown host"};
    file = file.substr(base_.size() + 1);
    // Before the lock: a stop that came first runs the wake-up at once, and it takes the lock.
    if (stop)
      stop->OnStop([this] {
        std::lock_guard wake(mutex_);
        cv_.notify_all();
      });
    {
      std::unique_lock lock(mutex_);
      perFile_[file] += 1;
      int now = ++inFlight_;
      if (now > maxInFlight_) maxInFlight_ = now;
      cv_.notify_all();
      cv_.wait(lock, [&] { return !closed_ || (stop && stop->Stopped()); });
      if (closed_) {
        --inFlight_;
        lock.unlock();
        stop->OnStop(nullptr);
        return {false, 0, {}, "stopped"};
      }
    }
    if (stop) stop->OnStop(nullptr);
    FetchResult r{false, 404, {}, "not found"};
    if (auto body = detail::ReadFile(root_ / file)) {
      r = {true, 200, *body, {}};
      std::lock_guard lock(mutex_);
      if (corrupt_[file] && !r.body.empty()) r.body.back() ^= 0x5a;
      if (truncate_[file]) r.body.resize(r.body.size() / 2);
    }
    std::lock_guard lock(mutex_);
    --inFlight_;
    return r;
  }

  std::filesystem::path root_;
  std::string base_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, int> perFile_;
  std::map<std::string, bool> corrupt_, truncate_;
  std::atomic<int> requests_{0};
  int inFlight_ = 0;
  std::atomic<int> maxInFlight_{0};
  bool closed_ = false;
};

inline KeyPair TestKey() {
  static const KeyPair key = *GenerateKeyPair();
  return key;
}

}  // namespace Veyrun::Assets::Testing
