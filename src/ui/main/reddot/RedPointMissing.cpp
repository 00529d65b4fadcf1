/*
 * Remembers, for each predicate and what, the last holder seen and the keys already logged for it;
 * the memo is static, so it outlives tables and logins.
 */
#include "ui/main/reddot/RedPointMissing.h"

#include <map>
#include <set>

#include "platform/engine/Debug.h"

namespace Veyrun::RedPointMissing {

bool Report(std::string_view predicate, std::string_view what, const std::shared_ptr<const void>& holder,
            std::string_view key) {
  struct Logged {
    std::weak_ptr<const void> holder;
    std::set<std::string, std::less<>> keys;
  };
  static std::map<std::string, Logged, std::less<>> logged;
  Logged& memo = logged[std::string(predicate) + "." + std::string(what)];
  // Owners are compared, not addresses: the weak reference keeps the control block alive, so a new
  // pool at a freed pool's address still counts as another holder.
  if (memo.holder.expired() || memo.holder.owner_before(holder) || holder.owner_before(memo.holder))
    memo = Logged{holder, {}};
  if (memo.keys.emplace(key).second)
    Engine::Debug::LogError("RedPointTool." + std::string(predicate) + ": " + std::string(what) + " " +
                            std::string(key) + " is missing; the dot stays off");
  return false;
}

}  // namespace Veyrun::RedPointMissing
