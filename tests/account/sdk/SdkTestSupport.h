#pragma once
// The login scene with the account entry and the real SDK bridges behind their seams, the
// models of a login (role, heroes) and the native recorder; builds set per test.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/JsonInstances.h"

#include "../entry/EntryTestSupport.h"
#include "VendorServer.h"
#include "account/sdk/QuickSDKManager.h"
#include "account/sdk/SdkInstall.h"
#include "base/InstallScope.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::Testing {

class SdkTest : public AccountEntryTest {
 protected:
  static constexpr const char* kActivity = "com.example.test.MainActivity";

  void SetUp() override {
    AccountEntryTest::SetUp();
    modelLayer = Models::Install();
    pool->Init();
    pool->key = kKeyCode;
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    Settings::Current().Set("quick.activityClass", kActivity);
    // The real bridges, fresh, in place of the login tests' stand-ins.
    FreshSdk();
  }

  void TearDown() override {
    sdk.End();
    Native::NativeLayer::Reset();
    AccountEntryTest::TearDown();
    modelLayer.End();
  }

  // The SDK bridges again, with none of their state.
  void FreshSdk() {
    sdk.End();
    Account::ForgetSdkBridges();
    Account::InstallSdk(sdk);
  }

  RoleVo& Role() { return *pool->models->roleVo; }

  // Events raised since the call, with their payload text (empty without one).
  struct Heard {
    int32_t event;
    std::string text;
  };
  void Listen(std::initializer_list<int32_t> events) {
    for (int32_t event : events) {
      EventCenter::instance().AddListener(
          event, CallBackFunctionWithObject::Named(nullptr, "SdkTest.Listen." + std::to_string(event),
                                                   [this, event](const Payload& payload) {
                                                     heard.push_back({event, payload.AsString()});
                                                   }));
    }
  }
  std::vector<Heard> heard;

  const std::vector<Native::HelperCall>& HelperCalls() { return Native::NativeLayer::HelperCalls(); }
  static Json Parsed(const std::string& text) { return Json::parse(text, nullptr, false); }
  static std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }
  InstallScope modelLayer;
  InstallScope sdk;
};

}  // namespace Veyrun::Testing
