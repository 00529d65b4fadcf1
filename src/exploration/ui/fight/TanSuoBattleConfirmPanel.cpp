#include "exploration/ui/fight/TanSuoBattleConfirmPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node TanSuoBattleConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBattleConfirmPanel::Describe);
  using namespace Prefab;
  using D = TanSuoBattleConfirmPanel;
  return Node("TanSuoBattleConfirmPanel")
      .Add(Panel(0))
      .Add(Script<D>([](D& dialog) {
        dialog.panelIdString = "TanSuoBattleConfirmPanel";
        dialog.intPanelId = PANEL_ID::TanSuoBattleConfirmPanel;
        dialog.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(560, 100)),
          Node("lbTitle").At(0, 160).Add(Label(), &ConfirmPanel::txtTitle),
          Node("lbDesc").At(0, 40).Add(Label().Color({0.45f, 0.3f, 0.2f, 1}), &ConfirmPanel::txtDesc),
          Node("btnOK")
              .At(-130, -120)
              .Add(Button())
              .Bind(&ConfirmPanel::btnOK)
              .Children({
                  Node("Label").Add(Label(), &ConfirmPanel::txtOK),
              }),
          Node("btnCancel")
              .At(130, -120)
              .Add(Button())
              .Bind(&ConfirmPanel::btnCancel)
              .Children({
                  Node("Label").Add(Label(), &ConfirmPanel::txtCancel),
              }),
      });
}

}  // namespace Veyrun
