#pragma once
// The role info bar and the stamina cell over a screen test: this login's models, a hero table
// and a rank table, the bar's prefab as the layer registers it, recording screens for what it
// opens, and role messages through DataPool's inbound queue.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "support/WholeRoleInfo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/main/MainScreens.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun::Testing {

class RoleInfoBarFixture : public ScreenTest {
 protected:
  // Rank rows by role level: level 1 is silver (emblem 2) with cap 120 and 200 experience a rank.
  struct Rank {
    int32_t level;
    int32_t lLevel;
    int32_t sLevel;
    const char* name;
    int64_t exp;
    int32_t cap;
  };
  static constexpr Rank kRanks[] = {
      {1, 2, 3, "白银", 200, 120},
      {2, 7, 1, "无名", 0, 130},  // an emblem level past the six, and no experience to divide by
      {3, 0, 1, "零", 400, 140},
  };
  // Hero templates with their icons; 13 has no row.
  static constexpr int32_t kHeroA = 11;
  static constexpr int32_t kHeroB = 12;
  static constexpr int32_t kNoHeroRow = 13;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    for (auto [id, icon] : {std::pair{kHeroA, "ha"}, std::pair{kHeroB, "hb"}}) {
      StaticHeroVo row;
      row.id = id;
      row.icon = icon;
      heroes->datapool.push_back(row);
      AddAsset(std::string("PicRes/heroIcon/") + icon + "_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    }
    tables->staticHeroPool = heroes;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (const Rank& r : kRanks) {
      StaticZhuJueWeiJieVo row;
      row.level = r.level;
      row.lLevel = r.lLevel;
      row.sLevel = r.sLevel;
      row.weiJieName = r.name;
      row.exp = r.exp;
      row.tilishangxian = r.cap;
      ranks->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    MainScreens::InstallRoleInfoBar(screens);
    UsePrefab(RoleInfoBar::kPrefabPath);
    for (int32_t id : {PANEL_ID::SettingPanel, PANEL_ID::ChatPanel, PANEL_ID::MainWeiJieUpResultPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    HomeCityScene::playing = false;
    barHandle.reset();
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  ModelSet& models() { return *DataPool::instance->models; }
  RoleVo& role() { return *models().roleVo; }

  // The whole role message with `changes` laid over it, answered by the server.
  void RespondRole(const Json& changes) {
    Json message = Json::parse(kWholeRoleInfo);
    for (auto it = changes.begin(); it != changes.end(); ++it) message[it.key()] = it.value();
    Respond(message.dump());
  }

  // The bar as the main panel makes it: its asset instantiated, then its first frame.
  RoleInfoBar* CreateBar() {
    barObject = {};
    Tools::CreateGameObjectAsync2(RoleInfoBar::kPrefabPath, ui->center.Get(), {0, 0, 0}, {1, 1, 1},
                                  [this](Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle) {
                                    barObject = copy;
                                    barHandle = std::move(handle);
                                  });
    EXPECT_TRUE(RunUntil([&] { return barObject.Alive(); })) << "the bar's asset never came";
    RunFrames(1);
    Engine::GameObject* made = barObject.Get();
    return made ? made->GetComponent<RoleInfoBar>() : nullptr;
  }

  std::unique_ptr<StaticDataPool> tables;
  Engine::Ref<Engine::GameObject> barObject;
  std::shared_ptr<Assets::AssetHandle> barHandle;
  InstallScope screens;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
