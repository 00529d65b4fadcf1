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

#include "account/AccountScreenTestSupport.h"
#include "account/AccountServices.h"
#include "account/enter/LoginPanel2.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/Transform.h"
#include "support/UpdateServer.h"

namespace Veyrun::Testing {

class LoginTest : public AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    std::filesystem::create_directories(temp / "cdn" / "Orlen2" / "Test");
    cdn = std::make_unique<UpdateServer>(temp / "cdn");
    Settings& settings = Settings::Current();
    settings.Set("url.cdn", cdn->url() + "/");
    settings.Set("service.qq", "800123");
    // The login road's tests play the SDKs' side through the recording stand-ins.
    Account::QuickSDKLoginSeam::Set(nullptr);
    Account::TapTapSDKManagerSeam::Set(nullptr);
    Account::FirstSdkCallsSeam::Set(nullptr);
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
    AccountScreenTest::TearDown();
    cdn.reset();
  }

  // More screens of the test package, before it is written.
  virtual void AddTestScreens() {}

  // A file of the update server below "Orlen2/".
  void Serve(const std::string& file, const std::string& text) {
    std::ofstream(temp / "cdn" / "Orlen2" / file, std::ios::binary) << text;
  }

  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // Something the player sees: a toast, a dialog or the enter-game screen.
  bool Shows() const { return !Tips().empty() || Dialog() || ui->HadOpenPanel(PANEL_ID::LoginPanel2); }

  std::unique_ptr<UpdateServer> cdn;
};

}  // namespace Veyrun::Testing
