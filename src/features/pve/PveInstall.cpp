#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Atlases.h"

namespace Veyrun::Pve {

void InstallTrialMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTrialMaps, scope);
  // Declared before the description that cuts the map screen's buttons from it.
  if (!Ui::Atlases::Known(EverydayFuBenPanel::kAtlas)) {
    Ui::Atlases::Declare(EverydayFuBenPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(EverydayFuBenPanel::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::EverydayFuBenPanel), EverydayFuBenPanel::Describe());
  Prefab::Register(scope, EverydayFuBenLevel::kPrefabPath, EverydayFuBenLevel::Describe());
  Prefab::Register(scope, EverydayFuBenEnemyCell::kPrefabPath, EverydayFuBenEnemyCell::Describe());
  Prefab::Register(scope, EverydayFuBenResourceCell::kPrefabPath, EverydayFuBenResourceCell::Describe());
  Prefab::Register(scope, ShenGeShiLianFuBen::kPrefabPath, ShenGeShiLianFuBen::Describe());
  Prefab::Register(scope, ShenGeShiLianEnemyCell::kPrefabPath, ShenGeShiLianEnemyCell::Describe());
  Prefab::Register(scope, ShenGeShiLianResourceCell::kPrefabPath, ShenGeShiLianResourceCell::Describe());
}

}  // namespace Veyrun::Pve
