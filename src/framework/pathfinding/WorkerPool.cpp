/*
 * Runs each accepted job on a worker thread of its own choosing, with one mutex guarding the job
 * slots, the busy flags and the running count. TryRun fills an idle worker's slot and wakes it;
 * Loop moves the job out, runs it unlocked, then locks again to mark the worker free.
 */
#include "framework/pathfinding/WorkerPool.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/time/OffThread.h"

namespace Veyrun::AStarSpace {

WorkerPool::WorkerPool(int32_t size, std::string name) : name_(std::move(name)) {
  for (int32_t i = 0; i < size; ++i) workers_.push_back(std::make_unique<Worker>());
  for (auto& worker : workers_)
    worker->thread = std::jthread([this, w = worker.get()](std::stop_token stop) { Loop(*w, stop); });
}

WorkerPool::~WorkerPool() {
  RequestStop();
  for (auto& worker : workers_) worker->thread.join();
}

void WorkerPool::RequestStop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (auto& worker : workers_) worker->thread.request_stop();
}

bool WorkerPool::TryRun(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return false;
  for (auto& worker : workers_) {
    if (worker->busy) continue;
    // Set here and not in Loop, so that a second TryRun arriving before the thread wakes cannot
    // pick the same slot.
    worker->busy = true;
    worker->job = std::move(job);
    ++running_;
    // Under way from here: the caller's frames wait for its result.
    Engine::OffThread::Began();
    worker->wake.notify_one();
    return true;
  }
  return false;
}

int32_t WorkerPool::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void WorkerPool::Loop(Worker& worker, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Returns on a job or on a stop request; a job placed just before the stop is still found in
    // the slot and run.
    worker.wake.wait(lock, stop, [&] { return static_cast<bool>(worker.job); });
    if (!worker.job) return;  // stopped while idle
    std::function<void()> job = std::move(worker.job);
    worker.job = nullptr;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Engine::Debug::LogError(name_ + " worker failed: " + e.what());
    } catch (...) {
      Engine::Debug::LogError(name_ + " worker failed");
    }
    // Destroys what the job captured while it still counts as running, and outside the mutex.
    job = nullptr;
    lock.lock();
    worker.busy = false;
    --running_;
    Engine::OffThread::Ended();
  }
}

}  // namespace Veyrun::AStarSpace
