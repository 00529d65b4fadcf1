/*
 * Registers the opening story and the naming dialog within the given install scope. Each goes
 * under the name the panel catalogue gives for its id, so that name is not repeated here.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/main/prompts/CreateRolePanel.h"
#include "ui/main/prompts/StartJuQingPanel.h"

namespace Veyrun {

void MainScreens::InstallStartJuQing(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallStartJuQing, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::StartJuQingPanel), StartJuQingPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CreateRolePanel), CreateRolePanel::Describe);
}

}  // namespace Veyrun
