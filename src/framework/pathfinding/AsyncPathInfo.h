#pragma once
// The result of one threaded route request, and the hand-over that brings it to the main thread.
//
// A request's callback runs on its worker and touches no scene object: it posts the info to the
// receiver's inbox under the inbox's lock. Once per rendered frame the receiver takes every
// pending info out (the pending list is swapped for an empty one) and applies them in arrival
// order. The callback holds the inbox weakly, so a result arriving after its receiver is gone,
// or after the receiver closed, is dropped.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Payload.h"
#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::AStarSpace {

struct AsyncPathInfo {
  Engine::Vector3 startPos;
  Engine::Vector3 endPos;
  // The route, its nodes' values of its own; empty when there is no move.
  NodeList path;
  // The grid search's interrupt flag when the route was finished.
  bool interrapt = false;
};

// Receives Payload::Of(std::shared_ptr<AsyncPathInfo>), on the worker.
using PathCallback = std::function<void(const Payload&)>;

class AsyncPathInbox {
 public:
  static std::shared_ptr<AsyncPathInbox> Create();

  // Posts what it is given to this inbox while the inbox lives; a payload without an info does nothing.
  PathCallback Callback();
  void Post(const Payload& payload);
  // Main thread, once a frame: every info posted since the last call, in arrival order.
  std::vector<std::shared_ptr<AsyncPathInfo>> Take();
  // The receiver is closing: what is pending and what arrives later is dropped.
  void Close();

 private:
  AsyncPathInbox() = default;

  std::mutex mutex_;
  bool closed_ = false;
  std::vector<std::shared_ptr<AsyncPathInfo>> pending_;
  std::weak_ptr<AsyncPathInbox> self_;
};

}  // namespace Veyrun::AStarSpace
