/*
 * Lays out the MuShen rules popup as a background, a text label and a close button, and gives the
 * panel its name and id.
 */
#include "features/collections/altars/MuShenRulePanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node MuShenRulePanel::Describe() {
  VEYRUN_HOTFIX(&MuShenRulePanel::Describe);
  using namespace Prefab;
  using P = MuShenRulePanel;
  // BtnClose is the one node bound to btnCloseBgs; the background has a collider but no button.
  return Node("MuShenRulePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MuShenRulePanel";
        panel.intPanelId = PANEL_ID::MuShenRulePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 720)).Add(BoxCollider({640, 720, 0})),
          Node("txtDesc").At(0, 40).Add(Label().Size(560, 560)),
          Node("BtnClose")
              .At(290, 330)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
