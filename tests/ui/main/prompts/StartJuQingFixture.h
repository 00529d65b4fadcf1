#pragma once
// The opening story and the naming dialog over the test package: this login's models, empty
// tables, the main-screen layer's prefabs, the test dialog and tips, and on demand a
// logic-server stand-in on a real socket.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/audio/AudioManager.h"
#include "models/ModelFactory.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "ui/main/UiMainInstall.h"

namespace Veyrun::Testing {

class StartJuQingScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    uiMain = UiMain::Install();
    AddPublicPanels();
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    ScreenTest::TearDown();
    uiMain.End();
    tables.reset();
    modelLayer.End();
  }

  // The logic-server stand-in, connected; `script` answers what it receives.
  void Connect(ScriptedLogicServer::Script script = {}) {
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, std::move(script));
    LinkTo(*server);
  }

  // The tips shown within `frames` joined ("" for none), and the tips cleared.
  std::string TakeTip(int frames = 30) {
    RunUntil([&] { return !Tips().empty(); }, frames);
    std::vector<std::string> tips = Tips();
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    RunFrames(1);
    std::string joined;
    for (const std::string& tip : tips) joined += tip;
    return joined;
  }

  // The sound effects played from now on, as "name@channel".
  void RecordSounds() {
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    HotFix::MethodSlot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(
        &AudioManager::PlayYinXiao)>{}
        .Fill([this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          played.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
  }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope uiMain;
  std::unique_ptr<ScriptedLogicServer> server;
  std::vector<std::string> played;
};

}  // namespace Veyrun::Testing
