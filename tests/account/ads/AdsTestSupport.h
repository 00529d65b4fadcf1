#pragma once
// The entry object with a role logged in, the recharge table, the native recorder, the SDK
// recorder and the reporters' object, with the advertising endpoints on a local HTTPS server.
// The server clock stands at kNow.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AdsServer.h"
#include "account/ads/ADSDKManager.h"
#include "account/ads/AdsInstall.h"
#include "account/ads/HuaWeiADSDKManager.h"
#include "account/ads/TapADSDKManager.h"
#include "account/ads/TrackingIO_ADManager.h"
#include "base/InstallScope.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/time/Player.h"
#include "platform/native/NativeLayer.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {

class AdsTest : public EntryTest {
 protected:
  static constexpr int64_t kNow = 1'700'000'123'456;
  static constexpr int64_t kNowSeconds = kNow / 1000;

  void SetUp() override {
    EntryTest::SetUp();
    Settings& settings = Settings::Current();
    settings.Set("net.caFile", FixturePath("tls/ca.pem"));
    settings.Set("ads.callbackHosts", "127.0.0.1");
    settings.Set("ads.androidAppKey", "0123456789abcdef0123456789abcdef");
    settings.Set("ads.iosAppKey", "fedcba9876543210fedcba9876543210");
    Account::InstallAds(ads);
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    pool->Init();
    pool->SetServerTime(kNow);
    pool->models->roleVo->roleId = "10023";
    tables = std::make_unique<StaticDataPool>();
    tables->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    AddRecharge(1, 6);
    AddRecharge(2, 30);
    // Only what the reporters send: the entry object's own questions go.
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    Account::AttributionSdkSeam::standIn() = {};
  }

  void TearDown() override {
    ads.End();
    tables.reset();
    EntryTest::TearDown();
    modelLayer.End();
  }

  void AddRecharge(int32_t id, int32_t rmb) {
    StaticChongZhiJieJingVo row;
    row.id = id;
    row.rmb = rmb;
    tables->staticChongZhiJieJingPool->datapool.push_back(row);
  }
  const StaticChongZhiJieJingVo& Recharge(int32_t id) const {
    return *tables->staticChongZhiJieJingPool->GetStaticDataVo(id);
  }

  // The reporters' object, made (again, as at a new start) with the settings as they stand.
  void StartManagers() {
    if (ADSDKManager* old = ADSDKManager::Instance.Get()) Engine::Object::DestroyImmediate(old->gameObject());
    Account::CreateAdManagers();
    ad = ADSDKManager::Instance.Get();
    store = HuaWeiADSDKManager::Instance.Get();
    tap = TapADSDKManager::Instance.Get();
    ASSERT_TRUE(ad && store && tap);
  }

  // Frames with real time between them, for requests that should not come.
  void RunFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Engine::Player::Step(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  PayModel& Pay() { return *pool->models->payModel; }
  static std::vector<std::string>& SdkCalls() { return Account::AttributionSdkSeam::standIn().calls; }
  // The native commands sent, as "name:argument".
  static std::vector<std::string> Commands() {
    std::vector<std::string> sent;
    for (const Native::Command& c : Native::NativeLayer::SentCommands()) sent.push_back(c.name + ":" + c.argument);
    return sent;
  }

  std::unique_ptr<StaticDataPool> tables;
  DataPool* pool = nullptr;
  ADSDKManager* ad = nullptr;
  HuaWeiADSDKManager* store = nullptr;
  TapADSDKManager* tap = nullptr;
  Engine::LogRecorder log;
  InstallScope ads;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
