#pragma once
// The channel SDKs as the login road calls them: the channel-aggregation SDK's start, login,
// account switch and logout, and the maker's channel SDK's real-name query. QuickSDKManager and
// QuilorSDKHelper answer behind it once the account layer is installed; tests that play the
// SDK's side put the recording stand-in back.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IQuickSDKLogin {
 public:
  virtual ~IQuickSDKLogin() = default;

  // First screen, after the privacy consent: starts the bridge (on the Android channel build).
  virtual void Init() = 0;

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

class QuickSDKManagerStandIn final : public IQuickSDKLogin {
 public:
  void Init() override { calls.emplace_back("Init"); }
  // Account entry.
  void Login() override { calls.emplace_back("Login"); }
  void DoSwitchAccount() override { calls.emplace_back("DoSwitchAccount"); }
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;

  // Enter-game screen.
  void RealNameQuery() override { calls.emplace_back("RealNameQuery"); }
  void Logout() override { calls.push_back("Logout"); }
};

using QuickSDKLoginSeam = Seam<IQuickSDKLogin, QuickSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
