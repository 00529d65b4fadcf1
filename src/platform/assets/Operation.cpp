/*
 * Keeps completions until the operation has its result, then runs them.
 */
#include "platform/assets/Operation.h"

namespace Veyrun::Assets {

void Operation::OnCompleted(Completion completion) {
  if (!completion) return;
  if (IsDone())
    completion(*this);
  else
    completions_.push_back(std::move(completion));
}

void Operation::Finish(bool succeed, std::string error) {
  // The first result stands; later calls change nothing.
  if (IsDone()) return;
  // Set before the completions run, since they read it.
  status_ = succeed ? OperationStatus::Succeed : OperationStatus::Failed;
  error_ = std::move(error);
  auto completions = std::move(completions_);
  completions_.clear();
  for (auto& c : completions) c(*this);
}

}  // namespace Veyrun::Assets
