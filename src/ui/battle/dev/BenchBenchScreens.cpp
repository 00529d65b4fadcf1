/*
 * Registers the builder of the bench's main screen under the name the panel catalogue gives for
 * its id, within the caller's install scope; developer builds only.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/CeShiPVPPanel.h"

namespace Veyrun {

void BenchScreens::InstallBench(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallBench, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiPVPPanel), CeShiPVPPanel::Describe);
}

}  // namespace Veyrun

#endif
