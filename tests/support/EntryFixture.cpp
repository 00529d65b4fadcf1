#include "support/EntryFixture.h"

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/NetWebSocket.h"
#include "core/packets/BasePacket.h"
#include "core/services/EntryServices.h"
#include "core/services/StandIns.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"

namespace Veyrun::Testing {

namespace {
void ResetProcess() {
  Engine::Player::ResetEngine();
  EventCenter::instance().Clear();
  HotFix::Registry::Instance().ClearAll();
  StandIns::ResetAll();
  EntryServices::Get().UseStandIns();
  Native::NativeLayer::Reset();
  Settings::Current().Reset();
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

void EntryTest::TearDown() { ResetProcess(); }

}  // namespace Veyrun::Testing
