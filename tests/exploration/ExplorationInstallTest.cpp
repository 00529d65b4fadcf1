#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "exploration/ExplorationInstall.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/SceneId.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

TEST(ExplorationInstallTest, TheLayerRegistersTheWorldSceneUnderItsSceneNameUntilItsScopeEnds) {
  const std::string path = SceneIds::GetSceneString(Scenes::TanSuo3DScene);
  ASSERT_EQ(path, TanSuo3DScene::kPrefabPath);
  {
    InstallScope layer = Exploration::Install();
    ASSERT_FALSE(layer.Refused());
    EXPECT_TRUE(Assets::PrefabRegistry::Contains(path));
    // Claimed once while it lives.
    InstallScope again = Exploration::Install();
    EXPECT_TRUE(again.Refused());
  }
  EXPECT_FALSE(Assets::PrefabRegistry::Contains(path));
}

class ExplorationSceneAssetTest : public EngineTest {};

// From its offset above and behind the avatar (0, 1500, -1258.635) the camera's aim meets the
// floor at the avatar: 1500 / tan 50° = 1258.6, worked by hand.
TEST_F(ExplorationSceneAssetTest, TheWorldsCameraLooksDownAtTheAvatarFromItsOffset) {
  InstallScope layer = Exploration::Install();
  Engine::GameObject* root = Assets::PrefabRegistry::Instantiate(TanSuo3DScene::kPrefabPath);
  ASSERT_TRUE(root);
  const TanSuo3DScene* scene = root->GetComponent<TanSuo3DScene>();
  ASSERT_TRUE(scene && scene->virtualCamera);
  const Engine::Vector3 aim = scene->virtualCamera->transform()->rotation().Rotate({0, 0, 1});
  ASSERT_LT(aim.y, 0) << "the camera looks down";
  const Engine::Vector3 offset = scene->cameraOffset;
  const float reach = offset.y / -aim.y;  // along the aim, down to the floor
  EXPECT_NEAR(offset.z + aim.z * reach, 0, 0.5f);
  EXPECT_NEAR(aim.x, 0, 1e-6f);
  EXPECT_NEAR(-aim.y, 0.766f, 0.001f) << "sin 50°";
}

}  // namespace
}  // namespace Veyrun::Testing
