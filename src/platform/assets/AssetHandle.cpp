/*
 * Carries one load from pending to done and gives its reference back. Succeed or Fail sets the
 * outcome once and then runs the waiting callbacks; Release, also run by the destructor, drops the
 * asset and calls `onRelease_`.
 */
#include "platform/assets/AssetHandle.h"

#include <utility>

namespace Veyrun::Assets {

AssetHandle::~AssetHandle() { Release(); }

void AssetHandle::OnCompleted(Completion completion) {
  if (!completion) return;
  if (IsDone())
    completion(*this);
  else
    completions_.push_back(std::move(completion));
}

void AssetHandle::Release() {
  asset_.reset();
  // Emptied before the call, so a Release made from inside the callback finds nothing left to run.
  if (auto release = std::exchange(onRelease_, nullptr)) release();
}

void ReleaseAll(std::vector<AssetHandlePtr>& handles) {
  // Moved out first: a release may run code that touches the owner's list.
  std::vector<AssetHandlePtr> released = std::move(handles);
  handles.clear();
  for (const AssetHandlePtr& handle : released)
    if (handle) handle->Release();
}

void AssetHandle::Succeed(std::shared_ptr<const Asset> asset, std::function<void()> onRelease) {
  if (IsDone()) return;
  assetPath_ = asset ? asset->assetPath : std::string();
  asset_ = std::move(asset);
  onRelease_ = std::move(onRelease);
  // Set before Complete, so a callback that registers another sees a done handle and has it run at
  // once.
  status_ = OperationStatus::Succeed;
  Complete();
}

void AssetHandle::Fail(std::string error) {
  if (IsDone()) return;
  error_ = std::move(error);
  status_ = OperationStatus::Failed;
  Complete();
}

void AssetHandle::Complete() {
  auto completions = std::move(completions_);
  completions_.clear();
  for (auto& c : completions) c(*this);
}

}  // namespace Veyrun::Assets
