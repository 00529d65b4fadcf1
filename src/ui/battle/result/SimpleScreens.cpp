/*
 * Registers the background challenge panel and its reward summary under the strings the panel
 * catalogue gives for their ids. The Describe functions are passed uncalled, for the prefab system
 * to build from.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/battle/result/ResultScreens.h"

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/result/BattleSimRewPanel.h"
#include "ui/battle/result/BattleSimplePanel.h"

namespace Veyrun {

void ResultScreens::InstallSimple(InstallScope& scope) {
  VEYRUN_HOTFIX(&ResultScreens::InstallSimple, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleSimplePanel), BattleSimplePanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleSimRewPanel), BattleSimRewPanel::Describe);
}

}  // namespace Veyrun
