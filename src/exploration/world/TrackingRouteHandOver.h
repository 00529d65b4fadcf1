#pragma once
// The hand-over of tracking routes from the path workers to the main thread, shared by the
// exploration world and the small walkable maps: only the newest request's result is kept, the
// worker's callback holds the hand-over weakly (a result after its owner went is dropped), and the
// owner's frame hook takes a result not yet drawn.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/pathfinding/AsyncPathInfo.h"

namespace Veyrun {

class TrackingRouteHandOver {
 public:
  // A new request: what earlier ones bring is dropped. Its callback for the combined finder.
  static AStarSpace::PathCallback Begin(const std::shared_ptr<TrackingRouteHandOver>& handOver);
  // The target went: a route on its way and one not yet drawn are dropped.
  void Drop();
  // Main thread: the newest result not yet taken, or null.
  std::shared_ptr<AStarSpace::AsyncPathInfo> Take();

 private:
  std::mutex lock_;
  // Guarded by `lock_`: the newest request's result, and the number of that request.
  std::shared_ptr<AStarSpace::AsyncPathInfo> info_;
  uint64_t latest_ = 0;
  // Set by a worker once `info_` holds a result not yet taken; read first by Take.
  std::atomic<bool> ready_{false};
};

}  // namespace Veyrun
