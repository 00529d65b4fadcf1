// Registers this family's screens: the task marker and the guide marker templates.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoMarkers(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoMarkers, scope);
  Prefab::Register(scope, TanSuoTaskState::kPrefabPath, TanSuoTaskState::Describe);
  Prefab::Register(scope, TanSuoGuideCell::kPrefabPath, TanSuoGuideCell::Describe);
}

}  // namespace Veyrun
