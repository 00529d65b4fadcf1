/*
 * Registers the PVE picker under its catalogue name and two hero bars under their own path
 * constants, since the bars are addressed by prefab path and not by panel id; developer builds
 * only.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/CeShiPVESelectPanel.h"
#include "ui/battle/dev/CeShiPVPHeroList.h"

namespace Veyrun {

void BenchScreens::InstallList(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallList, scope);
  Prefab::Register(scope, CeShiPVPHeroBar::kPrefabPath, CeShiPVPHeroBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiPVESelectPanel), CeShiPVESelectPanel::Describe);
  Prefab::Register(scope, CeShiPVEHeroBar::kPrefabPath, CeShiPVEHeroBar::Describe);
}

}  // namespace Veyrun

#endif
