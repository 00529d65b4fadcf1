/*
 * Builds a popup with one number label over a full-screen button, and fills that label when the
 * opener passes in the level.
 */
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"

#include <string>

#include "base/HotFix.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/math/Physics.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

using P = EverydayFuBenLevelUpPanel;

// The button and its collider both cover 720 x 1280, so a tap lands on it anywhere in that area,
// and it is handed to the base panel through btnCloseBgs.
Prefab::Node EverydayFuBenLevelUpPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUpPanel::Describe);
  using namespace Prefab;
  return Node("EverydayFuBenLevelUpPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenLevelUpPanel";
        panel.intPanelId = PANEL_ID::EverydayFuBenLevelUpPanel;
      }))
      .Children({
          Node("BtnClose")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("txtLevel").Add(Label().Size(200, 60).FontSize(40).Depth(3), &P::txtLevel),
      });
}

// The label node is described without text, so the number appears only after this call.
void EverydayFuBenLevelUpPanel::Create(int32_t level) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUpPanel::Create, this, level);
  nowLevel = level;
  FuBenSteps::SetText(txtLevel, std::to_string(level));
}

}  // namespace Veyrun
