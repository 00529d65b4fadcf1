#pragma once
// The in-game account screens over the test package: this login's models and a few tables,
// the settings library's own prefabs, recording screens for the sub-screens they open, the
// test dialog and tips, and on demand a logic-server stand-in on a real socket.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "account/AccountServices.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/settings/CityDropMenu.h"
#include "account/settings/RenamePanel.h"
#include "account/settings/SettingPanel.h"
#include "account/settings/SharePanel.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/ConfigVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/native/NativeLayer.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {

class SettingsScreenTest : public ScreenTest {
 protected:
  // The sub-screens the settings screens open, each a recording screen at its id's path.
  static constexpr int32_t kSubScreens[] = {
      PANEL_ID::HeadSelectPanel,    PANEL_ID::QualitySettingPanel,      PANEL_ID::AudioSettingPanel,
      PANEL_ID::SystemGongGaoPanel, PANEL_ID::RegisterMobilePanelYouKe, PANEL_ID::ItemGetMethodPanel,
  };

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    if (!dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()))
      DataPool::instance->configVo = std::make_unique<ConfigVo>();
    tables = std::make_unique<StaticDataPool>();
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    account = Account::Install();
    // The settings screen's channel logout is heard by the recording stand-in.
    Account::QuickSDKLoginSeam::Set(nullptr);
    AddPublicPanels();
    for (const char* path : {SettingPanel::kPrefabPath, SettingPanel::kReviewPrefabPath,
                             SettingPanel::kChannelPrefabPath, RenamePanel::kPrefabPath, SharePanel::kPrefabPath,
                             CityDropMenuPanel::kPrefabPath, CityDropMenuBar::kPrefabPath})
      UsePrefab(path);
    for (int32_t id : kSubScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
  }

  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    ScreenTest::TearDown();
    account.End();
    tables.reset();
    modelLayer.End();
    Native::NativeLayer::Reset();
  }

  // Assets written and the panel manager up; call after the test's own AddScreen/AddAsset.
  void Start() {
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  // A screen opened through the panel manager, after its first frame.
  template <class T>
  T* OpenScreen(int32_t panelId) {
    UiObject opened = Open(panelId);
    return opened ? opened.get()->GetComponent<T>() : nullptr;
  }

  ModelSet& models() { return *DataPool::instance->models; }
  RoleVo& role() { return *models().roleVo; }
  ConfigVo& config() { return *static_cast<ConfigVo*>(DataPool::instance->configVo.get()); }

  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // The logic-server stand-in, connected.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  // The requests of `pktId` the stand-in received so far.
  std::vector<Json> Received(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) == pktId) out.push_back(j);
    }
    return out;
  }
  // Waits for `count` requests of `pktId`, with frames between.
  bool AwaitReceived(int32_t pktId, size_t count) {
    return EntryTest::RunUntil([&] { return Received(pktId).size() >= count; });
  }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ScriptedLogicServer> server;
  InstallScope modelLayer;
  InstallScope account;
};

}  // namespace Veyrun::Testing
