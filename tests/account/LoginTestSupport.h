#pragma once
// The login scene for the login-server tests: the entry object, the LoginManager as the panel
// manager with the test dialog, toast and screens, a login-server stand-in and an update server
// over a temporary folder. The server clock starts at kNow.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/AccountServices.h"
#include "account/LoginManager.h"
#include "account/enter/LoginPanel2.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "account/first/IFirstScreenCalls.h"
#include "account/sdk/IQuickSDKManager.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/ui/PanelId.h"
#include "models/ConfigVo.h"
#include "platform/engine/Transform.h"
#include "support/LoginServer.h"
#include "support/UpdateServer.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class LoginTest : public ScreenTest {
 protected:
  static constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012";
  static constexpr int64_t kNow = 1'700'000'000'000;

  void SetUp() override {
    ScreenTest::SetUp();
    std::filesystem::create_directories(temp / "cdn" / "Orlen2" / "Test");
    cdn = std::make_unique<UpdateServer>(temp / "cdn");
    Settings& settings = Settings::Current();
    settings.Set("net.keyCode", kKeyCode);
    settings.Set("login.url", login.url());
    settings.Set("url.cdn", cdn->url() + "/");
    settings.Set("service.qq", "800123");
    pool = main->dataPool.get();
    pool->configVo = std::make_unique<ConfigVo>();
    pool->key = kKeyCode;
    pool->SetServerTime(kNow);
    Account::Install();
    // The login road's tests play the SDKs' side through the recording stand-ins.
    Account::QuickSDKManager::Set(nullptr);
    Account::TapTapSDKManager::Set(nullptr);
    Account::FirstSdkCalls::Set(nullptr);
    AddPublicPanels();
    UsePrefab(Account::kServerStatePanelPath);
    AddScreen(PANEL_ID::LoginPanel,
              ScreenBuilder({.name = "LoginPanel", .intPanelId = PANEL_ID::LoginPanel, .useDestroyTween = false}));
    UsePrefab(LoginPanel2::kPrefabPath);
    UsePrefab(ShiMingRenZhengPanel::kPrefabPath);
    AddTestScreens();
    StartAssets();
    manager = CreateManager<LoginManager>();
    RunFrames(1);
  }

  void TearDown() override {
    manager = nullptr;
    ScreenTest::TearDown();
    Account::Uninstall();
    login.Stop();
    cdn.reset();
  }

  // More screens of the test package, before it is written.
  virtual void AddTestScreens() {}

  // A file of the update server below "Orlen2/".
  void Serve(const std::string& file, const std::string& text) {
    std::ofstream(temp / "cdn" / "Orlen2" / file, std::ios::binary) << text;
  }

  // Frames with a little real time between them, until `done`.
  bool Await(const std::function<bool()>& done) { return EntryTest::RunUntil(done); }

  std::vector<std::string> Tips() const {
    std::vector<std::string> texts;
    Engine::Transform* slots = ui->tipsTrans.Get();
    for (int i = 0; slots && i < slots->childCount(); ++i)
      if (auto* tip = slots->GetChild(i)->gameObject()->GetComponent<TestTipsPanel>()) texts.push_back(tip->desc);
    return texts;
  }

  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // Something the player sees: a toast, a dialog or the enter-game screen.
  bool Shows() const { return !Tips().empty() || Dialog() || ui->HadOpenPanel(PANEL_ID::LoginPanel2); }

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
  std::unique_ptr<UpdateServer> cdn;
  DataPool* pool = nullptr;
  LoginManager* manager = nullptr;
};

}  // namespace Veyrun::Testing
