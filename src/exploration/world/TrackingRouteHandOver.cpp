/*
 * Numbers the route requests and lets a worker's result into the single slot only while its number
 * is the newest.
 */
#include "exploration/world/TrackingRouteHandOver.h"

#include <utility>

namespace Veyrun {

AStarSpace::PathCallback TrackingRouteHandOver::Begin(const std::shared_ptr<TrackingRouteHandOver>& handOver) {
  uint64_t request = 0;
  {
    std::lock_guard lock(handOver->lock_);
    request = ++handOver->latest_;
  }
  std::weak_ptr<TrackingRouteHandOver> weak = handOver;
  return [weak, request](const Payload& obj) {
    const auto* info = obj.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>();
    const std::shared_ptr<TrackingRouteHandOver> to = weak.lock();
    if (!to || !info || !*info) return;
    std::lock_guard lock(to->lock_);
    // If request 2 began while request 1 was still searching, latest_ is 2 and the late result of
    // 1 ends here.
    if (request != to->latest_) return;
    to->info_ = *info;
    to->ready_ = true;
  };
}

void TrackingRouteHandOver::Drop() {
  std::lock_guard lock(lock_);
  ++latest_;
  info_.reset();
  ready_ = false;
}

std::shared_ptr<AStarSpace::AsyncPathInfo> TrackingRouteHandOver::Take() {
  if (!ready_.load()) return nullptr;
  std::lock_guard lock(lock_);
  // Drop may have emptied the slot between the unlocked check and the lock; the caller then gets
  // null.
  std::shared_ptr<AStarSpace::AsyncPathInfo> info = std::move(info_);
  info_.reset();
  ready_ = false;
  return info;
}

}  // namespace Veyrun
