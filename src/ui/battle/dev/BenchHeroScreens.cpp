/*
 * Registers the builders of the attribute panel and the in-battle damage panel for developer
 * builds, each under the name that the panel catalogue gives for its id, so name and id stay
 * paired in one place.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/CeShiShowDmgInBatPanel.h"
#include "ui/battle/dev/CeShiShuXingPanel.h"

namespace Veyrun {

void BenchScreens::InstallHero(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallHero, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiShuXingPanel), CeShiShuXingPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiShowDmgInBatPanel),
                   CeShiShowDmgInBatPanel::Describe);
}

}  // namespace Veyrun

#endif
