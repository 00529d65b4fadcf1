/*
 * Registers the activity menu's Describe function under the catalogue string of its panel id,
 * within the given install scope, so the screen can be built by that name.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/main/activity/ActiveMenuPanel.h"

namespace Veyrun {

void MainScreens::InstallActiveMenu(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallActiveMenu, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ActiveMenuPanel), ActiveMenuPanel::Describe);
}

}  // namespace Veyrun
