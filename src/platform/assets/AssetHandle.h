#pragma once
// The result of one load: shared by whoever holds it, counted by its package while unreleased.
// A handle counts once in its asset's reference count until Release() or its destruction;
// Package::UnloadUnusedAssets drops every asset that no unreleased handle holds.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Veyrun::Assets {

class AssetHandle {
 public:
  using Completion = std::function<void(AssetHandle&)>;

  explicit AssetHandle(std::string location) : location_(std::move(location)) {}
  ~AssetHandle();
  AssetHandle(const AssetHandle&) = delete;
  AssetHandle& operator=(const AssetHandle&) = delete;

  bool IsDone() const noexcept { return status_ == OperationStatus::Succeed || status_ == OperationStatus::Failed; }
  OperationStatus Status() const noexcept { return status_; }
  const std::string& Error() const noexcept { return error_; }
  // The location as asked.
  const std::string& Location() const noexcept { return location_; }
  // The asset's full path as packed (extension included); "" without an asset.
  const std::string& AssetPath() const noexcept { return assetPath_; }
  // Null unless the load succeeded and the handle is not released.
  const std::shared_ptr<const Asset>& AssetObject() const noexcept { return asset_; }
  template <class T>
  const T* Get() const noexcept {
    return asset_ ? asset_->As<T>() : nullptr;
  }
  bool IsValid() const noexcept { return asset_ != nullptr; }

  // Runs at once when the handle is already done, else when it completes.
  void OnCompleted(Completion completion);
  // Gives up this handle's reference; a second call does nothing.
  void Release();

  // For the package: the outcome and what to do when the reference is given up.
  void Succeed(std::shared_ptr<const Asset> asset, std::function<void()> onRelease);
  void Fail(std::string error);

 private:
  void Complete();

  std::string location_;
  std::string assetPath_;
  OperationStatus status_ = OperationStatus::Processing;
  std::string error_;
  std::shared_ptr<const Asset> asset_;
  std::function<void()> onRelease_;
  std::vector<Completion> completions_;
};

using AssetHandlePtr = std::shared_ptr<AssetHandle>;

// Releases every handle (null entries skipped) and empties the list.
void ReleaseAll(std::vector<AssetHandlePtr>& handles);

}  // namespace Veyrun::Assets
