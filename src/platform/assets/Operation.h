#pragma once
// An operation that finishes later (package initialisation, version request, manifest update).
// The owner polls IsDone() each frame or attaches a completion; completions run on the main
// thread, inside Package::Update (or at once when attached to a finished operation).

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Veyrun::Assets {

class Operation {
 public:
  using Completion = std::function<void(const Operation&)>;
  virtual ~Operation() = default;

  bool IsDone() const noexcept { return status_ == OperationStatus::Succeed || status_ == OperationStatus::Failed; }
  OperationStatus Status() const noexcept { return status_; }
  const std::string& Error() const noexcept { return error_; }
  void OnCompleted(Completion completion);

  // For the layer: sets the result and runs the completions.
  void Finish(bool succeed, std::string error = {});

 private:
  OperationStatus status_ = OperationStatus::Processing;
  std::string error_;
  std::vector<Completion> completions_;
};

class VersionOperation final : public Operation {
 public:
  // The newest version, "" unless succeeded.
  const std::string& PackageVersion() const noexcept { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }

 private:
  std::string version_;
};

}  // namespace Veyrun::Assets
