/*
 * Passes jobs between the main thread and one worker through a deque guarded by mutex_. Post
 * appends a job and wakes the worker, Run marks it taken, parses it and stores the result, and
 * Update pops it and calls its completion. The OffThread count goes up once per job in Post and
 * comes down once, either after the parse or in the destructor for a job still unparsed then.
 */
#include "framework/assets/AssetParseWorker.h"

#include <utility>

#include "platform/engine/time/OffThread.h"

namespace Veyrun {

AssetParseWorker::~AssetParseWorker() {
  if (thread_.joinable()) {
    thread_.request_stop();
    wake_.notify_all();
    // Once joined, the worker can't touch jobs_ any more, so the loop below reads it without the
    // lock.
    thread_.join();
  }
  // Parses that never ran are no longer under way.
  for (const auto& job : jobs_)
    if (!job->parsed) Engine::OffThread::Ended();
}

void AssetParseWorker::Post(Assets::AssetHandlePtr handle, const Assets::Asset* asset, Parse parse, Done done) {
  auto job = std::make_unique<Job>();
  job->handle = std::move(handle);
  job->asset = asset;
  job->parse = std::move(parse);
  job->done = std::move(done);
  // Counted before the worker can see the job, so Ended can't come ahead of its Began.
  Engine::OffThread::Began();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  // The thread starts with the first job. A notification sent before it waits isn't lost, because
  // the wait checks for an untaken job first.
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  wake_.notify_one();
}

void AssetParseWorker::Run(std::stop_token stop) {
  while (true) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      // Taken jobs stay in the deque until Update removes them, so the search has to step over
      // them.
      const auto untaken = [&] {
        for (const auto& j : jobs_)
          if (!j->taken) return j.get();
        return static_cast<Job*>(nullptr);
      };
      if (!wake_.wait(lock, stop, [&] { return untaken() != nullptr; })) return;
      job = untaken();
      job->taken = true;
    }
    // Parsed without the lock, so a long parse doesn't hold up Post or Update on the main thread.
    std::any result = job->parse ? job->parse(job->asset) : std::any();
    std::lock_guard lock(mutex_);
    // The result is stored before parsed is set, under the same lock Update takes, so Update never
    // sees a parsed job without its result.
    job->result = std::move(result);
    job->parsed = true;
    Engine::OffThread::Ended();
  }
}

void AssetParseWorker::Update() {
  while (true) {
    std::unique_ptr<Job> job;
    {
      std::lock_guard lock(mutex_);
      if (jobs_.empty() || !jobs_.front()->parsed) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Outside the lock: a completion may post again.
    if (job->done) job->done(job->result);
  }
}

size_t AssetParseWorker::Unparsed() const {
  std::lock_guard lock(mutex_);
  size_t count = 0;
  for (const auto& job : jobs_) count += job->parsed ? 0 : 1;
  return count;
}

size_t AssetParseWorker::Uncompleted() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

}  // namespace Veyrun
