/*
 * Shows one drop item built from a point total, in front of a 1280 by 720 button that is bound to
 * the panel's close list.
 */
#include "features/recruit/smithing/DaTieHappyTimeResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

Prefab::Node DaTieHappyTimeResultPanel::Describe() {
  VEYRUN_HOTFIX(&DaTieHappyTimeResultPanel::Describe);
  using namespace Prefab;
  using P = DaTieHappyTimeResultPanel;
  return Node("DaTieHappyTimeResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DaTieHappyTimeResultPanel";
        panel.intPanelId = PANEL_ID::DaTieHappyTimeResultPanel;
      }))
      .BindAt("dropItem", &P::dropItem)
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          DropItem::Describe("dropItem"),
      });
}

// The amount reaches the item as the last field of its text form: 300 points give "25|0|300". The
// win flag is stored but does not change what is shown, and without a bound item both values are
// still kept.
void DaTieHappyTimeResultPanel::Create(bool win, int32_t point) {
  VEYRUN_HOTFIX(&DaTieHappyTimeResultPanel::Create, this, win, point);
  mWin = win;
  mPoint = point;
  if (DropItem* item = dropItem.Get()) item->CreateString("25|0|" + std::to_string(point));
}

}  // namespace Veyrun
