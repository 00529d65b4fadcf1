/*
 * Remembers keys in one process-wide set, created on first use and guarded by its own mutex.
 */
#include "base/LogOnce.h"

#include <mutex>
#include <unordered_set>

namespace Veyrun::LogOnce {
namespace {

struct Seen {
  std::mutex lock;
  std::unordered_set<std::string> keys;
};

Seen& Keys() {
  static Seen seen;
  return seen;
}

}  // namespace

bool First(const std::string& key) {
  Seen& seen = Keys();
  std::lock_guard<std::mutex> hold(seen.lock);
  // Testing and recording are one step, so of several threads racing on a key one gets true.
  return seen.keys.insert(key).second;
}

void Forget() {
  Seen& seen = Keys();
  std::lock_guard<std::mutex> hold(seen.lock);
  seen.keys.clear();
}

}  // namespace Veyrun::LogOnce
