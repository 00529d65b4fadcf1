/*
 * Carries events from a connection's thread to the main thread. Pushers stamp each event with
 * their link's generation and append it under the mutex; Deliver takes the whole batch and works
 * through it with the mutex free, so events pushed meanwhile wait for the next call.
 */
#include "core/ConnectionInbox.h"

#include <utility>

#include "core/DataPool.h"

namespace Veyrun {

void ConnectionInbox::Add(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<ConnectionInbox::Event> ConnectionInbox::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

ConnectionInbox::Push ConnectionInbox::PusherFor(const std::shared_ptr<ConnectionInbox>& inbox) {
  std::weak_ptr<ConnectionInbox> weak = inbox;
  // Read here, on the main thread, and copied into the closure, because the mutex does not guard
  // generation_.
  uint64_t generation = inbox->generation_;
  return [weak, generation](Kind kind, int32_t code, std::string text) {
    JsonMessagePtr message;
    // Parsing empties the text, so a message event carries only the parsed message and a report
    // only its text.
    if (kind == Kind::Message) message = JsonMessage::Parse(std::exchange(text, {}));
    if (auto target = weak.lock()) target->Add({generation, kind, code, std::move(text), std::move(message)});
  };
}

void ConnectionInbox::Deliver(std::shared_ptr<ConnectionInbox> inbox, const std::function<bool()>& alive,
                              const Reports& reports) {
  bool handedOver = false;
  for (Event& event : inbox->Take()) {
    // Asked again for every event, since the one before may have ended the owner or its link.
    if (!alive() || event.generation != inbox->generation_) continue;
    DataPool* pool = DataPool::instance;
    if (event.kind == Kind::Message) {
      if (pool && event.message) {
        pool->AddServerMessage(std::move(event.message));
        handedOver = true;
      }
      continue;
    }
    // What the server sent before it closed or failed is dispatched before that is seen.
    if (std::exchange(handedOver, false) && pool) {
      pool->Update();
      if (!alive() || event.generation != inbox->generation_) continue;
    }
    switch (event.kind) {
      case Kind::Open:
        if (reports.onOpen) reports.onOpen();
        break;
      case Kind::Close:
        if (reports.onClose) reports.onClose(event.code, event.text);
        break;
      case Kind::Error:
        if (reports.onError) reports.onError(event.text);
        break;
      case Kind::Message: break;
    }
  }
}

}  // namespace Veyrun
