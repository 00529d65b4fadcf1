#pragma once
// What the first screen calls of screens and services that come from elsewhere: the consent
// and announcement screens, configured once the first screen has opened them by id, and the
// platform SDKs' start-up and forced update. Their layers install the implementations; until then
// recording stand-ins answer and tests play the other side through them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class IFirstScreenPanels {
 public:
  virtual ~IFirstScreenPanels() = default;
  // PrivateRulePanel.Create on the opened consent screen (1038): `onAccept` runs only when the
  // player accepts.
  virtual void CreatePrivateRule(Engine::GameObject* screen, std::function<void()> onAccept) = 0;
  // SystemGongGaoPanel.Create on the opened announcement (1036).
  virtual void CreateGongGao(Engine::GameObject* screen, int32_t type) = 0;
};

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

class FirstScreenPanelsStandIn final : public IFirstScreenPanels {
 public:
  void CreatePrivateRule(Engine::GameObject* screen, std::function<void()> onAccept) override {
    privateRuleScreen = screen;
    acceptPrivateRule = std::move(onAccept);
    calls.emplace_back("PrivateRulePanel.Create");
  }
  void CreateGongGao(Engine::GameObject* screen, int32_t type) override {
    gongGaoScreen = screen;
    calls.emplace_back("SystemGongGaoPanel.Create " + std::to_string(type));
  }
  Engine::GameObject* privateRuleScreen = nullptr;
  Engine::GameObject* gongGaoScreen = nullptr;
  std::function<void()> acceptPrivateRule;
  std::vector<std::string> calls;
};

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

using FirstScreenPanels = Seam<IFirstScreenPanels, FirstScreenPanelsStandIn>;
using FirstSdkCalls = Seam<IFirstSdkCalls, FirstSdkCallsStandIn>;

}  // namespace Account
}  // namespace Veyrun
