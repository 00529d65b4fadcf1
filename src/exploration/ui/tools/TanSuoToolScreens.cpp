// Registers this family's screens.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "exploration/ui/tools/TanSuoWeiJieJumpPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

// Registers the jump panel's prefab under the catalogue's name for its panel id, so both must
// agree for the panel to be found. The tester tools are installed with the same scope, but only in
// developer builds.
void ExplorationScreens::InstallTanSuoTools(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoTools, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoWeiJieJumpPanel),
                   TanSuoWeiJieJumpPanel::Describe);
#if VEYRUN_DEV_TOOLS
  TanSuoDevTools::Install(scope);
#endif
}

}  // namespace Veyrun
