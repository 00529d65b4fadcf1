#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "exploration/ExplorationInstall.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/SceneId.h"
#include "platform/assets/PrefabRegistry.h"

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

}  // namespace
}  // namespace Veyrun::Testing
