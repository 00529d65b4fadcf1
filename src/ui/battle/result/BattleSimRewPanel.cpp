/*
 * Lays out and fills a small reward summary with one confirm button. The caller opens the panel
 * and then calls CreateShowView with the gathered drops and the number of floors cleared.
 * Destruction announces the close through the event centre.
 */
#include "ui/battle/result/BattleSimRewPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardBars.h"

namespace Veyrun {

Prefab::Node BattleSimRewPanel::Describe() {
  VEYRUN_HOTFIX(&BattleSimRewPanel::Describe);
  using namespace Prefab;
  using P = BattleSimRewPanel;
  // Built ahead of the tree because the reward cells are added to the finished row, which is then
  // moved into the children and must not be used afterwards.
  Node row = Node("widgetItem");
  row.Add(Widget().Size(720, 120), &P::widgetItem);
  AddRewardCells(row, kCells, &P::items);
  return Node("BattleSimRewPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleSimRewPanel";
        panel.intPanelId = PANEL_ID::BattleSimRewPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(760, 420)),
          Node("labelTitle").At(0, 170).Add(Label("后台挑战收获")),
          Node("labelRewWJLV").At(0, 110).Add(Label(), &P::labelRewWJLV),
          std::move(row),
          Node("btnToStateFour")
              .At(0, -150)
              .Add(Sprite().Size(180, 64))
              .Add(Button())
              .Bind(&P::btnToStateFour)
              .Children({
                  Node("Label").Add(Label("确定")),
              }),
      });
}

void BattleSimRewPanel::Awake() {
  VEYRUN_HOTFIX(&BattleSimRewPanel::Awake, this);
  BasePanel::Awake();
  BindClick(btnToStateFour.Get(), [this](Engine::GameObject*) { ClosePanel(this); });
}

// The number is a count of floors gained, not the floor reached: a run from floor 9 to floor 12
// shows 3.
void BattleSimRewPanel::CreateShowView(const std::vector<DropVo>& remAllDropVos, int32_t lv) {
  VEYRUN_HOTFIX(&BattleSimRewPanel::CreateShowView, this, remAllDropVos, lv);
  if (Ui::Label* label = labelRewWJLV.Get()) label->text = std::to_string(lv) + "关";
  std::vector<DropItem*> cells = LiveCells(items);
  // The drop code works on the IDropItem interface, so the cell pointers are converted into a
  // second list.
  std::vector<IDropItem*> targets(cells.begin(), cells.end());
  UITool::Widgets shown = DropVo::InitDropItemList(remAllDropVos, targets);
  // Centres only the widgets that InitDropItemList returned, so a short list does not sit to one
  // side.
  if (Ui::Widget* box = widgetItem.Get()) UITool::SetWidgetCenter(box, shown, true, 0);
}

void BattleSimRewPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleSimRewPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The payload is wrapped as a reference to BasePanel because listeners ask for exactly that
  // type; a reference to the derived class would not match.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(this)));
}

}  // namespace Veyrun
