#pragma once
// What the account screens' tests share: the entry object with the account layer installed, a
// login-server stand-in named by the settings, the state root with the test key and the server
// clock at kNow; the toasts shown, a chosen server and waits in real time for the stand-in.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/AccountServices.h"
#include "account/LoginManager.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/Transform.h"
#include "support/LoginServer.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class AccountScreenTest : public ScreenTest {
 protected:
  static constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012";
  static constexpr int64_t kNow = 1'700'000'000'000;

  // The subclass then adds its screens, starts the assets and makes its panel manager.
  void SetUp() override {
    ScreenTest::SetUp();
    Settings& settings = Settings::Current();
    settings.Set("net.keyCode", kKeyCode);
    settings.Set("login.url", login.url());
    pool = main->dataPool.get();
    pool->configVo = std::make_unique<ConfigVo>();
    pool->key = kKeyCode;
    pool->SetServerTime(kNow);
    account = Account::Install();
  }

  void TearDown() override {
    manager = nullptr;
    ScreenTest::TearDown();
    account.End();
    login.Stop();
  }

  // Frames with a little real time between them, until `done`.
  bool Await(const std::function<bool()>& done) { return EntryTest::RunUntil(done); }

  // A server of the list, open since `openTime`, chosen.
  void ChooseServer(int64_t openTime = 0) {
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 7;
    row->ip = "127.0.0.1";
    row->port = 9000;
    row->openTime = openTime;
    main->serverVo = row;
  }

  ConfigVo& Record() { return *static_cast<ConfigVo*>(pool->configVo.get()); }

  LoginServer login;
  DataPool* pool = nullptr;
  LoginManager* manager = nullptr;
  InstallScope account;
};

}  // namespace Veyrun::Testing
