/*
 * Registers the main-skill upgrade panel under the path PanelCatalogue gives for its id, with the
 * node tree that Describe builds during the call.
 */
#include "ui/hero/maincharacter/MainSkillUpScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/maincharacter/MainSkillUpPanel.h"

namespace Veyrun {

void MainSkillUpScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainSkillUpScreens::Install, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillUpPanel), MainSkillUpPanel::Describe());
}

}  // namespace Veyrun
