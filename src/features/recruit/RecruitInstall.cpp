#include "features/recruit/RecruitInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Recruit {

void InstallSmithingScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallSmithingScene, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::DaTieScene), DaTieScene::Describe());
  Prefab::Register(scope, DaTieKuangShiCell::kAssetPath, DaTieKuangShiCell::Describe());
  Prefab::Register(scope, DaTieHappyTimeCell::kAssetPath, DaTieHappyTimeCell::Describe());
}

}  // namespace Veyrun::Recruit
