/*
 * Registers XianShiActivePanel::Describe, within the caller's install scope, under the string the
 * catalogue gives for the panel's id, so both sides must use the same id.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/main/MainScreens.h"
#include "ui/main/activity/XianShiActivePanel.h"

namespace Veyrun {

void MainScreens::InstallXianShiActive(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallXianShiActive, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XianShiActivePanel), XianShiActivePanel::Describe);
}

}  // namespace Veyrun
