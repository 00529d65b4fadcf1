#pragma once
// The games-platform SDK (login, anti-addiction check, forced update) as the login road calls
// it. TapTapSDKManager answers behind it once the account layer is installed; tests that play
// the SDK's side put the recording stand-in back.

#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/SeamStandIn.h"

namespace Veyrun {

class ITapTapSDKManager {
 public:
  virtual ~ITapTapSDKManager() = default;

  // First screen, after the privacy consent: starts the kits (on the store-less builds).
  virtual void Init() = 0;
  // The forced-update prompt: the update kit's own update screen.
  virtual void ForceUpdate() = 0;

  // Account entry: login operations.
  // Starts the games-platform login; the result comes back as event OnTapLogin (100144).
  virtual void Login() = 0;
  // Logout: leaves the login and anti-addiction kits after a login was started.
  virtual void Logout() = 0;

  // Enter-game screen: real-name and anti-addiction operations.
  using AntiAddictionFinish = std::function<void(const Json* result)>;
  // With the kit ready and a platform user known, starts the anti-addiction check for that user;
  // when the kit passes the user (its code 500) `onAntiFinish` gets {"Age": the age range}.
  virtual void StartAntiAddiction(AntiAddictionFinish onAntiFinish) = 0;
};

namespace Account {

class TapTapSDKManagerStandIn final : public ITapTapSDKManager {
 public:
  void Init() override { calls.emplace_back("Init"); }
  void ForceUpdate() override { calls.emplace_back("ForceUpdate"); }
  // Account entry.
  void Login() override { calls.emplace_back("Login"); }
  void Logout() override { calls.emplace_back("Logout"); }
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;

  // Enter-game screen: the kit's answer is the test's to give.
  void StartAntiAddiction(AntiAddictionFinish onAntiFinish) override {
    calls.emplace_back("StartAntiAddiction");
    antiAddictionFinish = std::move(onAntiFinish);
  }
  AntiAddictionFinish antiAddictionFinish;
};

using TapTapSDKManagerSeam = Seam<ITapTapSDKManager, TapTapSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
