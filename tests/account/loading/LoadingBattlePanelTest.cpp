// The battle loading screen: a bar of at least 100 frames, then a hold at 100 until the load
// reports 0.8.

#include "LoadingTestSupport.h"
#include "account/loading/HeldSceneLoad.h"
#include "account/loading/LoadingBattlePanel.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// A held load whose progress the test sets.
class SteeredLoad final : public HeldSceneLoad {
 public:
  SteeredLoad(std::string scene, const float* reported) : HeldSceneLoad(std::move(scene)), reported_(reported) {}
  float progress() const override { return *reported_; }

 private:
  const float* reported_;
};

class LoadingBattlePanelTest : public LoadingTest {
 protected:
  void SetUp() override {
    LoadingTest::SetUp();
    HeldSceneLoad::SetStarter(
        [this](const std::string& scene) { return std::make_unique<SteeredLoad>(scene, &reported); });
  }
  // Frames from the switch until the battle scene is active.
  int FramesToBattle(int maxFrames) {
    LoadManager::LoadBattleSceen("BattleScene");
    for (int frame = 1; frame <= maxFrames; ++frame) {
      RunFrames(1);
      if (Engine::SceneManager::GetActiveScene()->name() == "BattleScene") return frame;
    }
    return -1;
  }
  LoadingBattlePanel* Screen() const {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      if (auto* screen = root->GetComponent<LoadingBattlePanel>()) return screen;
    return nullptr;
  }

  float reported = 0;
};

TEST_F(LoadingBattlePanelTest, AReadyLoadStillWaitsForTheBar) {
  reported = 0.9f;
  const int frames = FramesToBattle(200);
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 103);
}

TEST_F(LoadingBattlePanelTest, ASlowLoadHoldsTheBarAtAHundredUntilItReportsEightTenths) {
  reported = 0.79f;
  EXPECT_EQ(FramesToBattle(200), -1);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->progress, 100);
  reported = 0.8f;
  RunFrames(3);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "BattleScene");
}

}  // namespace
}  // namespace Veyrun::Testing
