#include "support/EntryFixture.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LogOnce.h"
#include "base/Seam.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/packets/BasePacket.h"
#include "core/services/StandIns.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/WallClock.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {

namespace {
void ResetProcess() {
  Engine::Player::ResetEngine();
  EventCenter::instance().Clear();
  HotFix::Registry::Instance().ClearAll();
  StandIns::ResetAll();
  Seams::UseStandIns();
  Native::NativeLayer::Reset();
  Settings::Current().Reset();
  LogOnce::Forget();
  GameMain::instance.Reset();
  GameMain::CurLoadLevelName.clear();
}
}  // namespace

void EntryTest::SetUp() {
  ResetProcess();
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(":memory:"));
  Engine::WallClock::SetFixed(kWallClockMs, 8 * 3600);
  Engine::SceneManager::RegisterScene(
      "StartScene", [](Engine::Scene&) { Engine::GameObject::Create("GameMain")->AddComponent<GameMain>(); });
}

void EntryTest::Boot() {
  Engine::Player::Boot("StartScene");
  main = GameMain::instance.Get();
  ASSERT_NE(main, nullptr);
  Engine::Player::Step(1.0 / 60.0);
}

void EntryTest::CaptureSends() {
  using Send = void (NetWebSocket::*)(BasePacket&);
  VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Fill([this](NetWebSocket*, BasePacket& pkt) {
    sent.push_back(pkt.GetData().dump());
  });
}

bool EntryTest::RunUntil(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    Engine::Player::Step(0.05);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

void EntryTest::LinkTo(const ScriptedLogicServer& server) {
  ASSERT_NE(main, nullptr);
  DataPool::instance->logicIp = "127.0.0.1";
  DataPool::instance->logicPort = server.port();
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); }));
  ASSERT_TRUE(server.WaitForConnections(1));
}

void EntryTest::TearDown() { ResetProcess(); }

}  // namespace Veyrun::Testing
