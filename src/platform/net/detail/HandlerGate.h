#pragma once
// The gate every handler call of a connection passes. The lock makes Mute() a hard line: once
// it returns no handler is running or will run. Recursive, so a handler may itself mute.

#include <mutex>
#include <utility>

namespace Veyrun::Net::detail {

class HandlerGate {
 public:
  void Mute() {
    std::lock_guard lock(mutex_);
    muted_ = true;
  }
  bool Muted() {
    std::lock_guard lock(mutex_);
    return muted_;
  }
  // A `last` call ends the connection: whichever comes first is the only one heard.
  template <class Handler, class... Args>
  void Run(bool last, const Handler& handler, Args&&... args) {
    std::lock_guard lock(mutex_);
    if (muted_) return;
    if (last) muted_ = true;
    if (handler) handler(std::forward<Args>(args)...);
  }

 private:
  std::recursive_mutex mutex_;
  bool muted_ = false;
};

}  // namespace Veyrun::Net::detail
