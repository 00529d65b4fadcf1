#pragma once
// The map screens over a test package: this login's models, the map table of a test, the
// family's screens from its install, and the public panels. A test fills the table and the model
// before Start; one that checks its requests connects the logic-server stand-in.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/services/IModelFactory.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {

class MapScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    maps = std::make_shared<StaticTanSuoMapPool>();
    tables->staticTanSuoMapPool = maps;
    ExplorationScreens::InstallTanSuoMaps(screens);
    for (int32_t id : {PANEL_ID::TanSuoSmallMapPanel2, PANEL_ID::TanSuoMapListPanel, PANEL_ID::TanSuoMapLoadingPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {TanSuoSmallMapCell2::kPrefabPath, TanSuoMapListBar::kPrefabPath,
                             TanSuoMapListDiYuBar::kPrefabPath})
      UsePrefab(path);
    AddPublicPanels();
    model = DataPool::instance->models->tanSuoModel.get();
  }
  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    listeners.Clear();
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    screens.End();
    ScreenTest::TearDown();
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    modelLayer.End();
  }

  void Start(bool asyncLoads = true) {
    StartAssets(asyncLoads);
    CreateManager();
  }

  // The logic-server stand-in on 127.0.0.1, connected (after Start).
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{});
    DataPool::instance->logicIp = "127.0.0.1";
    DataPool::instance->logicPort = server->port();
    main->LinkServer(false);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return main->GetNetConnecting(); }));
    ASSERT_TRUE(server->WaitForConnections(1));
  }
  // The exploration requests (operate, id) the stand-in received, in order.
  std::vector<std::pair<int32_t, int32_t>> Requests() const;
  // Sends a sentinel request and waits for it: then every earlier request has arrived. Returns
  // the requests so far, sentinels left out.
  std::vector<std::pair<int32_t, int32_t>> RequestsSoFar();

  StaticTanSuoMapVo& AddMap(int32_t id, int32_t nandu, const std::string& name) {
    StaticTanSuoMapVo row;
    row.id = id;
    row.nandu = nandu;
    row.mapName = name;
    row.fileName = "map" + std::to_string(id);
    maps->datapool.push_back(row);
    return maps->datapool.back();
  }

  // The model's record of map id with that degree; the current map's when current.
  std::shared_ptr<TanSuoMapVo> State(int32_t id, int32_t degree, bool current = false) {
    auto state = std::make_shared<TanSuoMapVo>();
    state->mapId = id;
    state->totalJiFen = degree;
    model->mapVos.push_back(state);
    if (current) {
      model->nowMapId = id;
      model->nowMap = state;
    }
    return state;
  }

  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<StaticTanSuoMapPool> maps;
  TanSuoModel* model = nullptr;
  TestListeners listeners;
  std::unique_ptr<ScriptedLogicServer> server;
};

}  // namespace Veyrun::Testing
