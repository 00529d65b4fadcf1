#pragma once
// A component's table of event handlers, added or removed together: each row binds an event id
// (or response code) to a handler of the owner, so a listener is removed by the same row that
// added it.

#include <cstddef>
#include <cstdint>

#include "base/EventCenter.h"

namespace Veyrun {

template <class T>
struct EventSubscription {
  int32_t code;
  void (T::*handler)(const Payload&);
};

template <class T, size_t N>
void SubscribeAll(T* owner, const EventSubscription<T> (&rows)[N], bool on) {
  EventCenter& bus = EventCenter::instance();
  for (const EventSubscription<T>& row : rows) {
    const CallBackFunctionWithObject listener = CallBackFunctionWithObject::Make(owner, row.handler);
    if (on)
      bus.AddListener(row.code, listener);
    else
      bus.RemoveListener(row.code, listener);
  }
}

// The same once each way: `subscribed` says whether the rows are on, and follows `on`.
template <class T, size_t N>
void SubscribeAll(T* owner, const EventSubscription<T> (&rows)[N], bool on, bool& subscribed) {
  if (subscribed == on) return;
  subscribed = on;
  SubscribeAll(owner, rows, on);
}

}  // namespace Veyrun
