#pragma once
// The asset manager's parsing worker: one thread that turns loaded assets into parsed values, so
// that a large text (a map) is never parsed inside a frame. Each job's parse runs on the worker,
// in the order the jobs were posted; its completion runs on the main thread from Update, in the
// same order, on the first Update after its parse has finished. A job holds its asset's handle
// until its completion has run, so the asset outlives the parse.
//
// Destroying the worker stops it after the parse it is running; completions not yet run never
// run, and the jobs (their handles, callables and results) go on the destroying thread. Post,
// Update and the destructor are main-thread calls.

#include <any>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/assets/AssetHandle.h"

namespace Veyrun {

class AssetParseWorker {
 public:
  // Runs on the worker: it may read the asset (null when missing) and its own captures only.
  using Parse = std::function<std::any(const Assets::Asset* asset)>;
  // Runs on the main thread with what the parse returned.
  using Done = std::function<void(std::any& result)>;

  AssetParseWorker() = default;
  ~AssetParseWorker();
  AssetParseWorker(const AssetParseWorker&) = delete;
  AssetParseWorker& operator=(const AssetParseWorker&) = delete;

  void Post(Assets::AssetHandlePtr handle, const Assets::Asset* asset, Parse parse, Done done);
  // Runs the completions whose parses have finished, oldest first, up to the first unfinished.
  void Update();
  // Jobs whose parse has not finished.
  size_t Unparsed() const;
  // Jobs whose completion has not run.
  size_t Uncompleted() const;

 private:
  struct Job {
    Assets::AssetHandlePtr handle;  // main thread only
    const Assets::Asset* asset = nullptr;
    Parse parse;
    Done done;  // main thread only
    std::any result;
    bool taken = false;   // by the worker; under the mutex
    bool parsed = false;  // under the mutex; the worker's last touch of the job
  };
  void Run(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  // Every job whose completion has not run, oldest first. Only the main thread removes one, and
  // only once it is parsed, so the worker's plain pointer to the job it parses stays valid.
  std::deque<std::unique_ptr<Job>> jobs_;
  std::jthread thread_;
};

}  // namespace Veyrun
