#pragma once
// A fixed set of worker threads for path requests: a job runs at once on an idle worker or is
// refused (no queue). A job that throws is logged and its worker counts as finished. The pool
// joins its workers when destroyed; a job still running is waited for.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Veyrun::AStarSpace {

class WorkerPool {
 public:
  WorkerPool(int32_t size, std::string name);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False when every worker is busy.
  bool TryRun(std::function<void()> job);
  int32_t Running() const;
  // Refuses new jobs and asks the workers to stop once their jobs are done, without waiting.
  void RequestStop();

 private:
  struct Worker {
    std::function<void()> job;
    bool busy = false;
    std::condition_variable_any wake;
    std::jthread thread;
  };
  void Loop(Worker& worker, std::stop_token stop);

  std::string name_;
  mutable std::mutex mutex_;
  int32_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace Veyrun::AStarSpace
