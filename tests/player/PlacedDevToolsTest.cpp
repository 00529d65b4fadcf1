// Developer builds: the player's first scene carries the testers' task tool, which stays through
// the scene loads of the run, and a developer's script drives it with the player's layers.

#if VEYRUN_DEV_TOOLS

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "exploration/ui/tools/TanSuoJumpTaskTool.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "player/PlayerSetup.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

class PlacedDevToolsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    layers = PlayerHost::InstallLayers();
    PlayerHost::RegisterScenes();
    Boot();
  }
  void TearDown() override {
    EventCenter::instance().Clear();
    EntryTest::TearDown();
    layers.End();
  }

  InstallScope layers;
};

TEST_F(PlacedDevToolsTest, TheFirstSceneCarriesTheTaskToolThroughLaterLoads) {
  TanSuoJumpTaskTool* tool = TanSuoDevTools::JumpTaskTool();
  ASSERT_NE(tool, nullptr) << "the first scene placed no task tool";
  Engine::SceneManager::LoadScene("PreLoadScene");
  for (int i = 0; i < 3; ++i) Engine::Player::Step(1.0 / 60.0);
  ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "PreLoadScene");
  EXPECT_EQ(TanSuoDevTools::JumpTaskTool(), tool);
  EXPECT_TRUE(Engine::SceneManager::IsKeptAcrossLoads(tool->gameObject()));

  std::vector<std::string> logins;
  EventCenter::instance().AddListener(GameEventTypeDefine::QuDaoLogin,
                                      CallBackFunctionWithObject::Named(nullptr, "logins", [&logins](const Payload& p) {
                                        logins.push_back(p.AsString());
                                      }));
  const Lua::Status status = XluaCallCsTool::DoLuaScript("DevTools.JumpTaskTool():QuDaoLogin()");
  ASSERT_TRUE(status) << status.Describe();
  // The channel's login answer with the test user of the settings' default.
  EXPECT_EQ(logins, std::vector<std::string>{R"({"status":"success","uid":"10000001"})"});
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
