#pragma once
// The search and black-list pages in a stand-in friends window (panel 43, both pages nested as
// the window nests them), over this login's models: login "ann" on server 12, own role id 12,
// the rows and the remark screen from the layer's install, the logic-server stand-in for the
// requests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/MainScreens.h"
#include "ui/main/friends/FriendBeiZhuPanel.h"
#include "ui/main/friends/FriendBlackListPanel.h"
#include "ui/main/friends/FriendBlackListCell.h"
#include "ui/main/friends/FriendFindCell.h"
#include "ui/main/friends/FriendApplyCell.h"
#include "ui/main/friends/FriendFindPanel.h"
#include "ui/main/friends/FriendListCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun::Testing {

class FriendPagesTest : public ScreenTest {
 protected:
  static constexpr int32_t kFriendPacket = 11;
  static constexpr int32_t kOwnRoleId = 12;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->roleId = kOwnRoleId;
    main->loginName = "ann";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    tables = std::make_unique<StaticDataPool>();
    tables->pbzList = {"坏蛋"};
    StaticDataPool::instance = tables.get();
    MainScreens::InstallFriendFind(screens);
    UsePrefab(FriendFindCell::kPrefabPath);
    UsePrefab(FriendBlackListCell::kPrefabPath);
    UsePrefab(FriendBeiZhuPanel::kPrefabPath);
    AddHostWindow();
    AddPublicPanels();
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  void TearDown() override {
    server.reset();
    screens.End();
    ScreenTest::TearDown();
    StaticDataPool::instance = nullptr;
    tables.reset();
    modelLayer.End();
  }

  // A stand-in window of the friends window's id holding the two pages, so that a test drives
  // the pages alone; WithWindow uses the real one.
  virtual void AddHostWindow();

  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }

  // The friends requests the server received: [operate, roleId] each, in order.
  std::vector<std::pair<int32_t, std::string>> Sent() const {
    std::vector<std::pair<int32_t, std::string>> out;
    if (!server) return out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) == kFriendPacket)
        out.emplace_back(j.value("operate", -1), j.value("roleId", std::string("?")));
    }
    return out;
  }
  // Frames with real time between them until `count` friends requests have arrived.
  bool AwaitSent(size_t count) {
    return EntryTest::RunUntil([&] { return Sent().size() >= count; });
  }

  FriendModel& friends() { return *DataPool::instance->models->friendModel; }

  // A role of the friend lists as the server writes it.
  static Json Role(const std::string& id, const std::string& name, int level = 10, bool online = true) {
    return {{"a", 0}, {"b", id}, {"c", name}, {"d", level}, {"e", 0}, {"f", online ? 1 : 0}};
  }

  // The list's rows once `count` have their objects, in list order.
  template <class Row>
  std::vector<Row*> Rows(EndlessScrollView* list, size_t count) {
    std::vector<Row*> rows;
    RunUntil([&] {
      rows.clear();
      if (list->datas.size() != count) return false;
      for (size_t i = 0; i < count; ++i)
        if (auto* row = dynamic_cast<Row*>(list->GetBar(static_cast<int>(i)))) rows.push_back(row);
      return rows.size() == count;
    });
    RunFrames(1);  // their first frame: the buttons are bound from then on
    return rows;
  }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ScriptedLogicServer> server;
  InstallScope modelLayer;
  InstallScope screens;
};

inline void FriendPagesTest::AddHostWindow() {
  using namespace Prefab;
  AddScreen(PANEL_ID::FriendPanel, Node("FriendPanel")
                                       .Add(Panel(0))
                                       .Add(Script<BasePanel>([](BasePanel& p) {
                                         p.intPanelId = PANEL_ID::FriendPanel;
                                         p.useDestroyTween = false;
                                       }))
                                       .Children({FriendFindPanel::Describe(), FriendBlackListPanel::Describe()}));
}

// The real friends window with its four pages, as the layer installs it.
class FriendWindowTest : public FriendPagesTest {
 protected:
  void AddHostWindow() override {
    MainScreens::InstallFriendPanel(screens);
    UsePrefab(FriendPanel::kPrefabPath);
    UsePrefab(FriendListCell::kPrefabPath);
    UsePrefab(FriendApplyCell::kPrefabPath);
  }
};

}  // namespace Veyrun::Testing
