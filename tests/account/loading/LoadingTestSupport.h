#pragma once
// The loading scenes over the test package: the account layer with its loading scenes, a table
// store, a few table assets, an update server for the blocked words and a logic-server stand-in
// on a real socket whose script the test sets. The bar is recorded every frame.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "account/AccountServices.h"
#include "account/loading/LoadingInstall.h"
#include "account/loading/LoadingPanel.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LoadManager.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "support/ScriptedLogicServer.h"
#include "support/UpdateServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/StaticTableLoader.h"

namespace Veyrun::Testing {

class LoadingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    account = Account::Install();
    Account::RegisterLoadingScenes();
    for (const char* scene : {"MainScene", "BattleScene"})
      Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {});
    namespace fs = std::filesystem;
    fs::create_directories(temp / "cdn" / "Orlen2" / "Test");
    std::ofstream(temp / "cdn" / "Orlen2" / "Test" / "pbz.abc", std::ios::binary) << "甲、乙";
    cdn = std::make_unique<UpdateServer>(temp / "cdn");
    Settings::Current().Set("url.cdn", cdn->url() + "/");
  }

  void TearDown() override {
    server.reset();
    cdn.reset();
    ScreenTest::TearDown();
    account.End();
    tables.reset();
    modelLayer.End();
  }

  // A table text of the package (before Start).
  void AddTable(const std::string& asset, std::string text) {
    AddAsset(asset + ".txt", Assets::AssetKind::Text, std::move(text));
  }
  void Start() {
    AddTable("Config/pbz", "丙、丁");
    StartAssets();
  }

  // The stand-in connected; it answers pktId 2 with 1139 while `answerWorld` is set.
  void Connect() {
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          Json j = Json::parse(text, nullptr, false);
          if (answerWorld && j.is_object() && j.value("pktId", -100) == 2) reply.texts = {R"({"pd":1139})"};
          return reply;
        });
    LinkTo(*server);
  }

  // The pktIds the stand-in received, heartbeats aside.
  std::vector<int> PktIds() const {
    std::vector<int> ids;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) != -1) ids.push_back(j.value("pktId", -100));
    }
    return ids;
  }

  LoadingPanel* Loading() const { return LoadingPanel::instance.Get(); }
  std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene()->name(); }

  // The screen waits on the table steps (the parsing worker, the downloaded words) or on an
  // answer the stand-in will send over the socket.
  bool WaitsOnRealWork() const {
    const LoadingPanel* loading = Loading();
    if (!loading) return false;
    const StaticTableLoader* loader = loading->tables.Get();
    return (loader && loader->step() != StaticTableLoader::Step::Done) ||
           (answerWorld && !loading->blStartPacketEnd);
  }

  // Frames of 1/60 s until `done` (at most `maxFrames`), the bar recorded after each. While the
  // screen waits on real work each frame also lets real time pass, so that work ends within the
  // engine time a fast build runs through.
  bool Run(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      RunFrames(1);
      // The map of the switch is made on a worker too: every frame lets a little real time pass.
      std::this_thread::sleep_for(std::chrono::milliseconds(WaitsOnRealWork() ? 2 : 1));
      if (LoadingPanel* loading = Loading()) bar.push_back(loading->progress);
      if (done()) return true;
    }
    return false;
  }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<UpdateServer> cdn;
  std::unique_ptr<ScriptedLogicServer> server;
  std::atomic<bool> answerWorld{true};
  std::vector<int32_t> bar;
  InstallScope modelLayer;
  InstallScope account;
};

}  // namespace Veyrun::Testing
