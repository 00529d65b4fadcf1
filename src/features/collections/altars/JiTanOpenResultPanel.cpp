/*
 * Builds the popup's node tree and does nothing more: the script step writes the panel's string
 * and numeric ids, and the close button is bound into the base panel's btnCloseBgs. The txtDesc
 * label is bound to no field, so this class never writes its text.
 */
#include "features/collections/altars/JiTanOpenResultPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node JiTanOpenResultPanel::Describe() {
  VEYRUN_HOTFIX(&JiTanOpenResultPanel::Describe);
  using namespace Prefab;
  using P = JiTanOpenResultPanel;
  return Node("JiTanOpenResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "JiTanOpenResultPanel";
        panel.intPanelId = PANEL_ID::JiTanOpenResultPanel;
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
