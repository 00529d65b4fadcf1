#pragma once
// The process-wide publish/subscribe bus. Response codes (1000 and up) and client event ids
// (100001 and up) share its table of integer ids.
//
// A listener takes the first empty slot of its id's list, or goes at the end; adding it twice
// makes it run twice. Removal only empties slots, so listeners may remove themselves or others
// mid-call; a call walks the live list and drops the empty slots it meets. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/BoundCallback.h"

namespace Veyrun {

class EventCenter {
 public:
  static EventCenter& instance();

  void AddListener(int32_t id, const CallBackFunctionWithObject& df);
  void RemoveListener(int32_t id, const CallBackFunctionWithObject& df);
  void CallEvent(int32_t id, const Payload& al = {});
  void Clear();

  // How many times the bus was cleared; services that register once compare it to re-register.
  uint64_t clearCount() const noexcept { return clearCount_; }
  // Slots holding a live listener, and all slots (empty ones too), of one id.
  size_t ListenerCount(int32_t id) const;
  size_t SlotCount(int32_t id) const;
  bool HasList(int32_t id) const;
  size_t ListCount() const noexcept { return dicArray.size(); }

 private:
  using Slots = std::vector<CallBackFunctionWithObject>;
  std::unordered_map<int32_t, std::shared_ptr<Slots>> dicArray;
  uint64_t clearCount_ = 0;
};

}  // namespace Veyrun
