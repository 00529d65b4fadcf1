#pragma once
// The channel-aggregation SDK bridge over the native stand-in, with the channel build set, the
// vendor's user check on a local stand-in and the bridge initialised.

#include <thread>

#include "SdkTestSupport.h"
#include "account/sdk/QuickEventHandle.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IAccountServices.h"
#include "models/services/IQuickSDKManager.h"
#include "platform/engine/Application.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {

using GE = GameEventTypeDefine;
using namespace std::chrono_literals;

constexpr const char* kProductCode = "PRODUCTCODE-TEST-0001";

class QuickSDKManagerTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    main->platId = PlatDefine::Plat_Android;
    main->channelId = "c9";
    Settings& settings = Settings::Current();
    settings.Set("quick.productCode", kProductCode);
    settings.Set("quick.payCallbackUrl", "http://pay.test.invalid/QuickSDK");
    check.Reply("1");
    settings.Set("quick.userCheckUrl", "http://127.0.0.1:" + std::to_string(check.port()) + "/v2/checkUserInfo");
    Account::QuickSDKLoginSeam::Get().Init();
  }

  QuickSDKManager& Sdk() { return QuickSDKManager::Instance(); }
  static bool Deliver(std::string_view method, std::string_view text = {}) {
    return Native::NativeLayer::DeliverToObject("QuickSDKListener", method, text);
  }
  void ChooseNamedServer() {
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 7;
    row->serverName = "七区";
    main->serverVo = row;
  }
  // Frames until a channel login result has been heard.
  bool AwaitLoginResult() {
    return Await([&] {
      for (const Heard& h : heard)
        if (h.event == GE::QuDaoLogin) return true;
      return false;
    });
  }

  // The vendor's user check.
  VendorServer check;

  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const VendorServer::Seen& seen : check.Requests()) bodies.push_back(seen.body);
    return bodies;
  }
};

}  // namespace Veyrun::Testing
