#include "base/EventCenter.h"

#include <exception>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

EventCenter& EventCenter::instance() {
  static EventCenter bus;
  return bus;
}

void EventCenter::AddListener(int32_t id, const CallBackFunctionWithObject& df) {
  VEYRUN_HOTFIX(&EventCenter::AddListener, this, id, df);
  auto& list = dicArray[id];
  if (!list) list = std::make_shared<Slots>();
  for (auto& slot : *list) {
    if (slot.Empty()) {
      slot = df;
      return;
    }
  }
  list->push_back(df);
}

void EventCenter::RemoveListener(int32_t id, const CallBackFunctionWithObject& df) {
  VEYRUN_HOTFIX(&EventCenter::RemoveListener, this, id, df);
  auto it = dicArray.find(id);
  if (it == dicArray.end()) return;
  for (auto& slot : *it->second)
    if (slot == df) slot = CallBackFunctionWithObject();
}

void EventCenter::CallEvent(int32_t id, const Payload& al) {
  VEYRUN_HOTFIX(&EventCenter::CallEvent, this, id, al);
  auto it = dicArray.find(id);
  if (it == dicArray.end()) return;
  // Held by value: a listener that clears the bus must not pull the list from under the walk.
  std::shared_ptr<Slots> list = it->second;
  size_t position = 0;
  while (position < list->size()) {
    std::shared_ptr<const CallBackFunctionWithObject::Fn> fn = (*list)[position].SharedFn();
    if (!fn) {
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
      continue;
    }
    ++position;
    try {
      (*fn)(al);
    } catch (const std::exception& e) {
      Engine::Debug::LogError("event " + std::to_string(id) + ": a listener failed: " + e.what());
    } catch (...) {
      Engine::Debug::LogError("event " + std::to_string(id) + ": a listener failed");
    }
  }
}

void EventCenter::Clear() {
  VEYRUN_HOTFIX(&EventCenter::Clear, this);
  dicArray.clear();
  ++clearCount_;
}

size_t EventCenter::ListenerCount(int32_t id) const {
  auto it = dicArray.find(id);
  if (it == dicArray.end()) return 0;
  size_t n = 0;
  for (const auto& slot : *it->second)
    if (!slot.Empty()) ++n;
  return n;
}

size_t EventCenter::SlotCount(int32_t id) const {
  auto it = dicArray.find(id);
  return it == dicArray.end() ? 0 : it->second->size();
}

bool EventCenter::HasList(int32_t id) const { return dicArray.count(id) > 0; }

}  // namespace Veyrun
