#pragma once
// The login scene with the enter-game screens and the anti-addiction service installed, the
// models of a login, an empty table store, and helpers for the server clock at UTC+8.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../LoginTestSupport.h"
#include "account/enter/FangChenMiHelper.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/HotFix.h"
#include "core/services/GuideCommonManagerBase.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "support/ScriptedLogicServer.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {

// The tutorial engine, counting how often it was stopped.
class RecordingGuide final : public GuideCommonManagerBase {
 public:
  void Destroy() override { ++stops; }
  int stops = 0;
};

class EnterGameTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    modelLayer = Models::Install();
    pool->Init();
    pool->key = kKeyCode;
    if (!StaticDataPool::instance) tables = std::make_unique<StaticDataPool>();
    StaticDataPool::instance->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    GuideSeam::Set(&guide);
    Account::TapTapSDKManagerSeam::standIn() = {};
    Account::QuickSDKLoginSeam::standIn() = {};
    VEYRUN_HOTFIX_SLOT_(&GameMain::LinkServer).Fill([this](GameMain*, bool again) { connects.push_back(again); });
    VEYRUN_HOTFIX_SLOT_(&GameMain::Quit).Fill([this](GameMain*, const Payload&) { ++quits; });
  }

  void TearDown() override {
    GuideSeam::Set(nullptr);
    LoginTest::TearDown();
    modelLayer.End();
    logic.reset();
    tables.reset();
  }

  static FangChenMiHelper& Service() { return FangChenMiHelper::instance(); }

  // Epoch milliseconds of a wall-clock time at UTC+8.
  static int64_t Utc8(int32_t year, int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0,
                      int32_t second = 0, int32_t ms = 0) {
    const std::chrono::sys_days date{std::chrono::year_month_day{std::chrono::year{year},
                                                                 std::chrono::month{static_cast<unsigned>(month)},
                                                                 std::chrono::day{static_cast<unsigned>(day)}}};
    const int64_t days = date.time_since_epoch().count();
    return ((days * 24 + hour - 8) * 3600 + minute * 60 + second) * 1000 + ms;
  }

  void SetClock(int64_t epochMs) { pool->SetServerTime(epochMs); }

  // The entry object's real connection to a logic-server stand-in, open.
  void ConnectToLogicServer() {
    VEYRUN_HOTFIX_SLOT_(&GameMain::LinkServer).Clear();
    logic = std::make_unique<ScriptedLogicServer>();
    pool->logicIp = "127.0.0.1";
    pool->logicPort = logic->port();
    main->LinkServer(false);
    ASSERT_TRUE(Await([&] { return main->GetNetConnecting(); }));
  }

  RoleVo& Role() { return *pool->models->roleVo; }
  PayModel& Pay() { return *pool->models->payModel; }

  // A crystal pack of `rmb` yuan in the recharge table.
  void AddRecharge(int32_t id, int32_t rmb) {
    StaticChongZhiJieJingVo row;
    row.id = id;
    row.rmb = rmb;
    StaticDataPool::instance->staticChongZhiJieJingPool->datapool.push_back(row);
  }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ScriptedLogicServer> logic;
  RecordingGuide guide;
  std::vector<bool> connects;
  int quits = 0;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
