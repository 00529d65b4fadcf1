/*
 * Registers the balance runs' totals panel under its catalogue name and that panel's bar under its
 * own prefab path, both within the caller's scope; developer builds only.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/CeShiBalanceRuns.h"

namespace Veyrun {

void BenchScreens::InstallRuns(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallRuns, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XuNiZhanDouTongJiPanel),
                   XuNiZhanDouTongJiPanel::Describe);
  Prefab::Register(scope, XuNiZhanDouTongJiBar::kPrefabPath, XuNiZhanDouTongJiBar::Describe);
}

}  // namespace Veyrun

#endif
