#pragma once
// Event listeners a test adds for its own records, all removed by `Clear` (in TearDown, before
// the engine goes).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"

namespace Veyrun::Testing {

class TestListeners {
 public:
  void Listen(int32_t id, std::function<void(const Payload&)> fn) {
    auto listener = CallBackFunctionWithObject::Named(nullptr, "test." + std::to_string(id), std::move(fn));
    EventCenter::instance().AddListener(id, listener);
    listeners_.emplace_back(id, listener);
  }
  void Clear() {
    for (auto& [id, listener] : listeners_) EventCenter::instance().RemoveListener(id, listener);
    listeners_.clear();
  }

 private:
  std::vector<std::pair<int32_t, CallBackFunctionWithObject>> listeners_;
};

}  // namespace Veyrun::Testing
