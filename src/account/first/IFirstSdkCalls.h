#pragma once
// What the first screen calls of the platform SDKs: their start-up and the games platform's
// forced update. The SDK bridges install the implementation; until then a recording stand-in
// answers.

#include <cstdint>
#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IFirstSdkCalls {
 public:
  virtual ~IFirstSdkCalls() = default;
  // In this order, once the consent is given.
  virtual void TapTapInit() = 0;
  virtual void QuickInit() = 0;
  virtual void ADInit() = 0;
  virtual void HuaWeiADTestInit() = 0;
  virtual void TapADTestInit() = 0;
  // The forced-update prompt of the games-platform Android package: the platform's own update.
  virtual void TapTapForceUpdate() = 0;
};

namespace Account {

class FirstSdkCallsStandIn final : public IFirstSdkCalls {
 public:
  void TapTapInit() override { calls.emplace_back("TapTapSDKManager.Init"); }
  void QuickInit() override { calls.emplace_back("QuickSDKManager.Init"); }
  void ADInit() override { calls.emplace_back("ADSDKManager.Init"); }
  void HuaWeiADTestInit() override { calls.emplace_back("HuaWeiADSDKManager.TestInit"); }
  void TapADTestInit() override { calls.emplace_back("TapADSDKManager.TestInit"); }
  void TapTapForceUpdate() override { calls.emplace_back("TapTapSDKManager.ForceUpdate"); }
  std::vector<std::string> calls;
};

using FirstSdkCallsSeam = Seam<IFirstSdkCalls, FirstSdkCallsStandIn>;

}  // namespace Account
}  // namespace Veyrun
