/*
 * Registers the command panel under its catalogue name, and the bar it uses.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/CeShiGMCodePanel.h"

namespace Veyrun {

void BenchScreens::InstallGM(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallGM, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiGMCodePanel), CeShiGMCodePanel::Describe);
  // The bar is registered by its own path constant, not through a panel id.
  Prefab::Register(scope, CeShiGMCodePanel::kBarPath, CeShiGMCodeBar::Describe);
}

}  // namespace Veyrun

#endif
