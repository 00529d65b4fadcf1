/*
 * Passes finished routes from worker threads to their receiver through a list guarded by one
 * mutex; once closed, the list accepts nothing more.
 */
#include "framework/pathfinding/AsyncPathInfo.h"

#include "base/HotFix.h"

namespace Veyrun::AStarSpace {

std::shared_ptr<AsyncPathInbox> AsyncPathInbox::Create() {
  std::shared_ptr<AsyncPathInbox> inbox(new AsyncPathInbox());
  // The inbox refers to itself only weakly, so a callback can reach it without either of them
  // keeping it alive.
  inbox->self_ = inbox;
  return inbox;
}

PathCallback AsyncPathInbox::Callback() {
  return [weak = self_](const Payload& payload) {
    if (auto inbox = weak.lock()) inbox->Post(payload);
  };
}

void AsyncPathInbox::Post(const Payload& payload) {
  VEYRUN_HOTFIX(&AsyncPathInbox::Post, this, payload);
  const auto* info = payload.As<std::shared_ptr<AsyncPathInfo>>();
  if (!info || !*info) return;
  std::lock_guard lock(mutex_);
  if (!closed_) pending_.push_back(*info);
}

std::vector<std::shared_ptr<AsyncPathInfo>> AsyncPathInbox::Take() {
  VEYRUN_HOTFIX(&AsyncPathInbox::Take, this);
  std::vector<std::shared_ptr<AsyncPathInfo>> taken;
  std::lock_guard lock(mutex_);
  taken.swap(pending_);
  return taken;
}

void AsyncPathInbox::Close() {
  VEYRUN_HOTFIX(&AsyncPathInbox::Close, this);
  std::lock_guard lock(mutex_);
  // Set under the same lock that Post takes, so no info can slip in after the clear.
  closed_ = true;
  pending_.clear();
}

}  // namespace Veyrun::AStarSpace
