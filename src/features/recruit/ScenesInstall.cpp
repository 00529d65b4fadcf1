/*
 * Registers the ten-draw reveal scene and the one-hero show under their scene strings; the scenes
 * are described only when asked for.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/ZhaoMuRewardScene.h"
#include "features/recruit/ZhaoMuScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Recruit {

void InstallScenes(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallScenes, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ZhaoMuScene), ZhaoMuScene::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ZhaoMuRewardScene), ZhaoMuRewardScene::Describe);
}

}  // namespace Veyrun::Recruit
