#pragma once
// What one connection's own thread received and reported, in the order it happened, waiting for
// the main thread. Each link (one socket, from its opening to its destruction) pushes under its
// own generation; once the owner starts a new generation, whatever the old link still pushes is
// dropped, so a destroyed link's late report is never heard.
//
// A message is parsed as it is pushed, on the link's own thread, so the main thread only reads
// it. Deliver runs on the main thread: it hands messages to DataPool.AddServerMessage and, before
// a report, dispatches the messages handed over ahead of it, so the bus only ever runs there and
// a server's last words are heard before its goodbye.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/JsonMessage.h"

namespace Veyrun {

class ConnectionInbox {
 public:
  enum class Kind { Message, Open, Close, Error };
  struct Event {
    uint64_t generation;
    Kind kind;
    int32_t code;
    std::string text;        // a report's
    JsonMessagePtr message;  // a message's, parsed
  };
  using Push = std::function<void(Kind kind, int32_t code, std::string text)>;
  struct Reports {
    std::function<void()> onOpen;
    std::function<void(int32_t code, const std::string& text)> onClose;
    std::function<void(const std::string& text)> onError;
  };

  // Any thread.
  void Add(Event event);
  std::vector<Event> Take();

  // Main thread. A new link: what earlier links push from now on is dropped.
  uint64_t NextGeneration() { return ++generation_; }
  uint64_t generation() const { return generation_; }
  // A pusher for the current generation that holds the inbox weakly: an owner gone with its
  // inbox makes it a no-op.
  static Push PusherFor(const std::shared_ptr<ConnectionInbox>& inbox);
  // Reports an event of the current link from the main thread itself.
  void AddNow(Kind kind, std::string text) { Add({generation_, kind, 0, std::move(text), nullptr}); }

  // Main thread; `inbox` is held for the call. `alive` tells whether the owner still exists: a report or a listener may
  // destroy it (or start a new link), and then the rest is dropped.
  static void Deliver(std::shared_ptr<ConnectionInbox> inbox, const std::function<bool()>& alive,
                      const Reports& reports);

 private:
  std::mutex mutex_;
  std::vector<Event> events_;
  uint64_t generation_ = 0;  // main thread only
};

}  // namespace Veyrun
