// Registers this family's screens: the enemy card and its battle confirm dialog.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/fight/TanSuoBattleConfirmPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

// Ties the catalogue string of each panel id to that panel's static Describe function, within the
// given install scope. The functions are handed over and not called here, so a new screen of this
// family needs one more pair of id and Describe.
void ExplorationScreens::InstallTanSuoFight(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoFight, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoEnemyEventPanel),
                   TanSuoEnemyEventPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoBattleConfirmPanel),
                   TanSuoBattleConfirmPanel::Describe);
}

}  // namespace Veyrun
