/*
 * Lays out the settlement panel at fixed coordinates and binds its badge, labels and drop slots to
 * the panel's fields; Create passes straight on to ShowView, which leaves them as laid out.
 */
#include "features/pve/boss_raid/ShouLingZhanJieSuanPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

using J = ShouLingZhanJieSuanPanel;

Prefab::Node ShouLingZhanJieSuanPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanJieSuanPanel::Describe);
  using namespace Prefab;
  Node drops = Node("dropItems").At(-180, -160);
  std::vector<Node> slots;
  for (int i = 0; i < kDropSlots; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    // Slots sit 120 apart inside a parent at x -180, so the four land at -180, -60, 60 and 180,
    // centred on the panel. Another kDropSlots needs another parent position to keep the row
    // centred.
    slots.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 120.0f, 0));
    // Binds by child name, so this must be the same string the slot was described with, and the
    // slots must end up as children of this node.
    drops.BindAt(name, &J::dropItems);
  }
  drops.Children(std::move(slots));
  return Node("ShouLingZhanJieSuanPanel")
      .Add(Panel(0))
      .Add(Script<J>([](J& panel) {
        panel.panelIdString = "ShouLingZhanJieSuanPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanJieSuanPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgWeiJie").At(0, 260).Add(Sprite().Size(160, 160).Depth(2), &J::imgWeiJie),
          Node("txtWeiJieLevel").At(0, 160).Add(Label().Size(200, 30).Depth(2), &J::txtWeiJieLevel),
          Node("txtWeiJie").At(0, 120).Add(Label().Size(200, 30).Depth(2), &J::txtWeiJie),
          Node("txtRank").At(0, 40).Add(Label().Size(300, 30).Depth(2), &J::txtRank),
          Node("txtDamage").At(0, -20).Add(Label().Size(300, 30).Depth(2), &J::txtDamage),
          std::move(drops),
      });
}

void ShouLingZhanJieSuanPanel::Create() {
  VEYRUN_HOTFIX(&ShouLingZhanJieSuanPanel::Create, this);
  ShowView();
}

void ShouLingZhanJieSuanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanJieSuanPanel::ShowView, this, unused);
  // Laid out only: nothing in the client fills the settlement.
}

}  // namespace Veyrun
