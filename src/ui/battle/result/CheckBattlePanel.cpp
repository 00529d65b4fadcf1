/*
 * Builds the wait screen's prefab tree: a root whose script callback fills in the panel's name and
 * id, a mask whose sprite and box collider are both 720 by 1280, and a 96 by 96 wait sprite.
 */
#include "ui/battle/result/CheckBattlePanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node CheckBattlePanel::Describe() {
  VEYRUN_HOTFIX(&CheckBattlePanel::Describe);
  using namespace Prefab;
  using P = CheckBattlePanel;
  return Node("CheckBattlePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CheckBattlePanel";
        panel.intPanelId = PANEL_ID::CheckBattlePanel;
      }))
      .Children({
          // Taps land here, not on the victory panel below.
          Node("mask").Add(Sprite().Size(720, 1280)).Add(BoxCollider({720, 1280, 0})),
          Node("objWait").Add(Sprite().Size(96, 96)),
      });
}

}  // namespace Veyrun
