#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/world/RouteArrowCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoScene, scope);
  Prefab::Register(scope, TanSuo3DScene::kPrefabPath, TanSuo3DScene::Describe());
  Prefab::Register(scope, RouteArrowCell::kPrefabPath, RouteArrowCell::Describe());
}

}  // namespace Veyrun
