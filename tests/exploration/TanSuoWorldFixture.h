#pragma once
// The exploration world over the test package: this login's models, a small map table, map
// texts under "MapData/", the exploration layer's scene template, a recording map loading
// screen (4009) and small map (79), and the 3D scene manager that opens scene 6. Frames are
// driven by the test; a logic-server stand-in is connected on demand.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "exploration/ExplorationInstall.h"
#include "exploration/world/ITanSuoMapLoadingPanel.h"
#include "exploration/world/RouteArrowCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TrackingStepCell.h"
#include "exploration/world/fog/TanSuoFogGroupData.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {

// The map loading screen of the tests: records the rows it was shown.
class TestMapLoadingPanel : public BasePanel, public ITanSuoMapLoadingPanel {
 public:
  void Create(std::shared_ptr<const StaticTanSuoMapVo> row) override { rows.push_back(row ? row->id : -1); }
  std::vector<int32_t> rows;
};

// The small map of the tests: says when it starts closing, before its close is raised.
class TestSmallMapPanel : public BasePanel {
 public:
  std::function<void()> onRemove;
  void RemovePanel() override {
    if (onRemove) onRemove();
    BasePanel::RemovePanel();
  }
};

// A walkable-map text of w × h free cells of cw × ch, with the given fog and mesh lines.
inline std::string MapText(int w, int h, int cw, int ch, const std::string& fog = "", const std::string& mesh = "") {
  return std::to_string(w) + "#" + std::to_string(h) + "\r\n" + std::to_string(cw) + "#" + std::to_string(ch) + "\r\n" +
         std::string(static_cast<size_t>(w * h), '0') + "\r\n" + fog + "\r\n" + mesh + "\r\n";
}

class TanSuoWorldTest : public ScreenTest {
 public:
  static constexpr int32_t kMap = 7;
  static constexpr int32_t kOtherMap = 8;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    maps = std::make_shared<StaticTanSuoMapPool>();
    maps->datapool = {Row(kMap, "forest/a", {64, 32}), Row(kOtherMap, "forest/b", {64, 32})};
    tables->staticTanSuoMapPool = maps;
    exploration = Exploration::Install();
    UsePrefab(TanSuo3DScene::kPrefabPath);
    UsePrefab(RouteArrowCell::kPrefabPath);
    UsePrefab(TrackingStepCell::kPrefabPath);
    UsePrefab(TanSuoFogGroupData::kTemplatePath);
    AddPublicPanels();
    AddScreen(PANEL_ID::TanSuoMapLoadingPanel,
              ScreenBuilder<TestMapLoadingPanel>({.name = "TanSuoMapLoadingPanel",
                                                  .intPanelId = PANEL_ID::TanSuoMapLoadingPanel,
                                                  .useDestroyTween = false}));
    AddScreen(
        PANEL_ID::TanSuoSmallMapPanel2,
        ScreenBuilder<TestSmallMapPanel>(
            {.name = "TanSuoSmallMapPanel2", .intPanelId = PANEL_ID::TanSuoSmallMapPanel2, .useDestroyTween = false}));
    // 5 × 2 cells of 32 × 24 with fog regions 5 and 6: 2.5 × 1.5 tiles of 64 × 32, so 2 × 2.
    AddAsset("MapData/forest/a.txt", Assets::AssetKind::Text,
             MapText(5, 2, 32, 24, "5|0|0#6|1|1#6|2|1", "1|1|10|11#2|1|11"));
    AddAsset("MapData/forest/b.txt", Assets::AssetKind::Text, MapText(6, 3, 32, 24));
    for (const char* path :
         {"Model/BattleMap/xuedi", "Model/TanSuo2/Environment/forest", "Effects/TanSuo/SceneEffect/forest"})
      AddPrefab(path, Prefab::Node(std::string(path).substr(std::string(path).rfind('/') + 1)));
    model = DataPool::instance->models->tanSuoModel.get();
    model->nowMapId = kMap;
    model->nowPos = {40, 20};
    auto record = std::make_shared<TanSuoMapVo>();
    record->mapId = kMap;
    record->openFogIds = {6, 5};
    model->mapVos.push_back(record);
    model->nowMap = record;
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    ScreenTest::TearDown();
    exploration.End();
    tables.reset();
    modelLayer.End();
  }

  static StaticTanSuoMapVo Row(int32_t id, const std::string& text, Tables::IntPair tile) {
    StaticTanSuoMapVo row;
    row.id = id;
    row.mapDataPath = text;
    row.eachMapSize = tile;
    row.buzhenScene = "xuedi";
    row.fileName = "forest";
    row.startPos = {10, 10};
    return row;
  }

  // Frames of the engine's clock, as ScreenTest runs them; before each, every map text the asset
  // manager is still parsing, every walk grid the model is still filling on its worker and every
  // route search still running on the scene's path workers is given the wall-clock time it needs
  // (10 s at most), so a load or a route takes the same frames on a loaded machine as on an idle
  // one.
  void RunFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      AwaitWorkers();
      ScreenTest::RunFrames(1);
    }
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      AwaitWorkers();
      ScreenTest::RunFrames(1);
    }
    return done();
  }
  void AwaitWorkers() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto waitFor = [&](const auto& busy) {
      while (busy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    if (const YooAssetManager* loader = YooAssetManager::Instance.Get())
      waitFor([&] { return loader->ParsesInFlight() > 0; });
    if (model)
      for (const auto& entry : model->loadedMapData)
        if (const auto& grid = entry.second) waitFor([&] { return !grid->IsLoadFinish() && !grid->IsLoadFailed(); });
    if (!scene) return;
    if (scene->pathTool) waitFor([&] { return scene->pathTool->RunningSearches() > 0; });
    if (scene->astar) waitFor([&] { return scene->astar->RunningSearches() > 0; });
  }

  // Package, panel manager and 3D scene manager up.
  void StartWorld(bool asyncLoads = true) {
    StartAssets(asyncLoads);
    CreateManager();
    scenes = CreateSceneManager();
    RunFrames(1);
  }

  // Scene 6 opened through the 3D scene manager; its first frame has not run yet.
  TanSuo3DScene* OpenScene() {
    bool done = false;
    Engine::Ref<Engine::GameObject> root;
    scenes->CreateAsync(Scenes::TanSuo3DScene, [&](Engine::GameObject* go) {
      done = true;
      root = go;
    });
    EXPECT_TRUE(RunUntil([&] { return done; })) << "scene 6 never arrived";
    scene = root ? root->GetComponent<TanSuo3DScene>() : nullptr;
    EXPECT_NE(scene.Get(), nullptr);
    return scene.Get();
  }

  // Frames until the model's load has finished.
  bool Loaded(int maxFrames = 600) {
    return RunUntil([&] { return model->loadFinish; }, maxFrames);
  }

  // The names of the load's steps so far.
  std::vector<std::string> Steps() const {
    std::vector<std::string> names;
    if (scene)
      for (const auto& step : scene->loadJournal) names.push_back(step.name);
    return names;
  }

  // The logic-server stand-in, connected.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{});
    DataPool::instance->logicIp = "127.0.0.1";
    DataPool::instance->logicPort = server->port();
    main->LinkServer(false);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return main->GetNetConnecting(); }));
    ASSERT_TRUE(server->WaitForConnections(1));
  }

  // A response 1201 naming the current map, the avatar's cell and the operate it answers.
  void World(int32_t mapId, int32_t x, int32_t y, int32_t operate) {
    Respond(R"({"pd":1201,"a":[],"b":)" + std::to_string(mapId) + R"(,"c":)" + std::to_string(x) + R"(,"d":)" +
            std::to_string(y) + R"(,"e":)" + std::to_string(operate) + "}");
  }

  // A live record of task `id` in the model's list.
  std::shared_ptr<TanSuoTaskVo> Activate(int32_t id, bool finish = false) {
    auto record = std::make_shared<TanSuoTaskVo>();
    record->id = id;
    record->finish = finish;
    model->tasks.push_back(record);
    return record;
  }

  // The sound effects played from now on, by name.
  void RecordSounds() {
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    HotFix::MethodSlot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(
        &AudioManager::PlayYinXiao)>{}
        .Fill([this](AudioManager*, const std::string& name, int32_t) -> Engine::AudioSource* {
          played.push_back(name);
          return nullptr;
        });
  }

  InstallScope modelLayer;
  InstallScope exploration;
  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<StaticTanSuoMapPool> maps;
  TanSuoModel* model = nullptr;
  _3DSceneManager* scenes = nullptr;
  Engine::Ref<TanSuo3DScene> scene;
  std::unique_ptr<ScriptedLogicServer> server;
  std::vector<std::string> played;
};

}  // namespace Veyrun::Testing
