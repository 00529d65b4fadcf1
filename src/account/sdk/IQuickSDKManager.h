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
  // Starts the channel login; the result comes back as event QuDaoLogin (100029).
  virtual void Login() = 0;
  // Replays the login of the account the channel SDK switched to.
  virtual void DoSwitchAccount() = 0;

  // Enter-game screen: real-name and anti-addiction operations.
  // Asks the channel SDK whether the player is verified; the answer comes back as the event
  // RealNameVerify (100031) with the SDK's text, a JSON object with the text "Status".
  virtual void RealNameQuery() = 0;

  // Settings screen: when the channel SDK is initialised, its logout.
  virtual void Logout() = 0;
};

namespace Account {

class QuickSDKManagerStandIn final : public IQuickSDKManager {
 public:
  // Account entry.
  void Login() override { calls.emplace_back("Login"); }
  void DoSwitchAccount() override { calls.emplace_back("DoSwitchAccount"); }
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;

  // Enter-game screen.
  void RealNameQuery() override { calls.emplace_back("RealNameQuery"); }
  void Logout() override { calls.push_back("Logout"); }
};

using QuickSDKManager = Seam<IQuickSDKManager, QuickSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
