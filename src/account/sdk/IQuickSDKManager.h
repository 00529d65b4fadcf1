#pragma once
// The channel-aggregation SDK (channel login, account switch, real-name query) as the login road calls it.
// The bridge itself comes later; until then a recording stand-in answers and tests play the
// SDK's side through it.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IQuickSDKManager {
 public:
  virtual ~IQuickSDKManager() = default;

  // Account entry: login operations.

  // Enter-game screen: real-name and anti-addiction operations.

  // Settings screen: when the channel SDK is initialised, its logout.
  virtual void Logout() = 0;
};

namespace Account {

class QuickSDKManagerStandIn final : public IQuickSDKManager {
 public:
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;

  void Logout() override { calls.push_back("Logout"); }
};

using QuickSDKManager = Seam<IQuickSDKManager, QuickSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
