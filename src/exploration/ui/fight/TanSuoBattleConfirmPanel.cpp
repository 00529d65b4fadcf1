/*
 * Builds the layout node of the battle confirm dialog: shared dialog widgets around a script that
 * sets its own panel id, which the enemy card passes to CreateAsync, and turns the destroy tween
 * off.
 */
#include "exploration/ui/fight/TanSuoBattleConfirmPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node TanSuoBattleConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBattleConfirmPanel::Describe);
  using namespace Prefab;
  using D = TanSuoBattleConfirmPanel;
  return WithDialogWidgets(Node("TanSuoBattleConfirmPanel").Add(Panel(0)).Add(Script<D>([](D& dialog) {
    dialog.panelIdString = "TanSuoBattleConfirmPanel";
    dialog.intPanelId = PANEL_ID::TanSuoBattleConfirmPanel;
    dialog.useDestroyTween = false;
  })));
}

}  // namespace Veyrun
