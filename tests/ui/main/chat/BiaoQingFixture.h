#pragma once
// The emoji picker and the simple chat strip over a screen test: this login's models, an emoji
// table of three types, the layer's picker prefabs, an effect prefab for a few emoji, a
// recording chat window at 3003, and messages through DataPool's inbound queue.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/BiaoQingPanel.h"

namespace Veyrun::Testing {

class BiaoQingFixture : public ScreenTest {
 protected:
  // Type 1: 7 emoji, ids 101…107, 101 and 102 free; type 2: 10 emoji, ids 201…210, all free;
  // type 3: 24 emoji, ids 301…324, none free. Tags "[e<id>]"; icons "i<id>".
  static constexpr int kTypeCounts[] = {7, 10, 24};
  // The emoji whose effects the package holds.
  static constexpr int32_t kWithEffect[] = {101, 102, 103};

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    main->loginName = "acc";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    tables = std::make_unique<StaticDataPool>();
    emoji = std::make_shared<StaticBiaoQingPool>();
    for (int type = 1; type <= 3; ++type)
      for (int k = 1; k <= kTypeCounts[type - 1]; ++k) {
        StaticBiaoQingVo vo;
        vo.id = type * 100 + k;
        vo.chatString = "[e" + std::to_string(vo.id) + "]";
        vo.type = type;
        vo.free = type == 2 || vo.id <= 102;
        vo.icon = "i" + std::to_string(vo.id);
        emoji->datapool.push_back(vo);
      }
    tables->staticBiaoQingPool = emoji;
    MainScreens::InstallBiaoQing(screens);
    UsePrefab(BiaoQingPanel::kPrefabPath);
    UsePrefab(BiaoQingBar::kPrefabPath);
    for (int32_t id : kWithEffect) {
      const std::string icon = "i" + std::to_string(id);
      AddPrefab(BiaoQingCell::kEffectRoot + icon, Prefab::Node("fx_" + icon).Add(Prefab::Widget().Size(60, 60)));
    }
    AddScreen(PANEL_ID::ChatPanel,
              ScreenBuilder({.name = "ChatPanel", .intPanelId = PANEL_ID::ChatPanel, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  ModelSet& models() { return *DataPool::instance->models; }

  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<StaticBiaoQingPool> emoji;
  InstallScope screens;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
