/*
 * Registers the victory panel and the verification wait, which the victory panel opens by id. Both
 * go under the catalogue's string for that id, paired with the function that describes them.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/battle/result/CheckBattlePanel.h"
#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void ResultScreens::InstallWin(InstallScope& scope) {
  VEYRUN_HOTFIX(&ResultScreens::InstallWin, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleWinPanel), BattleWinPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CheckBattlePanel), CheckBattlePanel::Describe);
}

}  // namespace Veyrun
