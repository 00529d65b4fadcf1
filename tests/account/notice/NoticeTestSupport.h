#pragma once
// The consent and announcement screens over the test package: the account layer's own
// descriptions, the test dialog and tips, a recording phone-registration screen, and an update
// server for the announcement file.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/AccountServices.h"
#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "framework/ui/PanelId.h"
#include "support/UpdateServer.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class NoticeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    account = Account::Install();
    AddPublicPanels();
    UsePrefab(PrivateRulePanel::kPrefabPath);
    UsePrefab(SystemGongGaoPanel::kPrefabPath);
    AddScreen(PANEL_ID::RegisterMobilePanel, ScreenBuilder({.name = "RegisterMobilePanel",
                                                            .intPanelId = PANEL_ID::RegisterMobilePanel,
                                                            .useDestroyTween = false}));
    std::filesystem::create_directories(temp / "cdn" / "Orlen2" / "Test" / "1");
    cdn = std::make_unique<UpdateServer>(temp / "cdn");
    Settings::Current().Set("url.cdn", cdn->url() + "/");
    StartAssets();
    CreateManager();
    RunFrames(1);
  }
  void TearDown() override {
    // The server goes first, as it serves a folder under the base fixture's temp; the account
    // scope ends last, after the base fixture.
    cdn.reset();
    ScreenTest::TearDown();
    account.End();
  }

  // Overwrites the whole file, so a later call changes what the next request gets. Without a call
  // there is no file and the request fails.
  void ServeAnnouncement(const std::string& body) {
    std::ofstream(temp / "cdn" / "Orlen2" / "Test" / "1" / "gonggao.txt", std::ios::binary) << body;
  }
  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  std::unique_ptr<UpdateServer> cdn;
  InstallScope account;
};

}  // namespace Veyrun::Testing
