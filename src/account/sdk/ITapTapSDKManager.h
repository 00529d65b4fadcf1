#pragma once
// The games-platform kit (login, anti-addiction check, ad attribution) as the login road calls it.
// The bridge itself comes later; until then a recording stand-in answers and tests play the
// SDK's side through it.

#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/SeamStandIn.h"

namespace Veyrun {

class ITapTapSDKManager {
 public:
  virtual ~ITapTapSDKManager() = default;

  // Account entry: login operations.
  // Starts the games-platform login; the result comes back as event OnTapLogin (100144).
  virtual void Login() = 0;

  // Enter-game screen: real-name and anti-addiction operations.
  using AntiAddictionFinish = std::function<void(const Json* result)>;
  // With the kit ready and a platform user known, starts the anti-addiction check for that user;
  // when the kit passes the user (its code 500) `onAntiFinish` gets {"Age": the age range}.
  virtual void StartAntiAddiction(AntiAddictionFinish onAntiFinish) = 0;
};

namespace Account {

class TapTapSDKManagerStandIn final : public ITapTapSDKManager {
 public:
  // Account entry.
  void Login() override { calls.emplace_back("Login"); }
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;

  // Enter-game screen: the kit's answer is the test's to give.
  void StartAntiAddiction(AntiAddictionFinish onAntiFinish) override {
    calls.emplace_back("StartAntiAddiction");
    antiAddictionFinish = std::move(onAntiFinish);
  }
  AntiAddictionFinish antiAddictionFinish;
};

using TapTapSDKManager = Seam<ITapTapSDKManager, TapTapSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
