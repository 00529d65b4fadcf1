#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Pve {

void InstallTrialMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTrialMaps, scope);
  Prefab::Register(scope, ShenGeShiLianFuBen::kPrefabPath, ShenGeShiLianFuBen::Describe());
  Prefab::Register(scope, ShenGeShiLianEnemyCell::kPrefabPath, ShenGeShiLianEnemyCell::Describe());
  Prefab::Register(scope, ShenGeShiLianResourceCell::kPrefabPath, ShenGeShiLianResourceCell::Describe());
}

}  // namespace Veyrun::Pve
