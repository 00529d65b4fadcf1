/*
 * Shows a list of drops in a fixed row of cells and, on removal, opens one fly panel per filled
 * cell, starting where this panel stood. Create stores the list, hands it to the cells and centres
 * the widgets that are shown. RemovePanel later reads the entries back from the cells, not from
 * dropVos. Describe builds the node tree and binds the fields both of them use.
 */
#include "ui/common/rewards/GetRewardSmallPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardBars.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {

void GetRewardSmallPanel::Awake() {
  VEYRUN_HOTFIX(&GetRewardSmallPanel::Awake, this);
  BasePanel::Awake();
  // Raised after the base Awake, so listeners receive a panel whose base set-up has already run.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void GetRewardSmallPanel::Start() { VEYRUN_HOTFIX(&GetRewardSmallPanel::Start, this); }

void GetRewardSmallPanel::OnDestroy() {
  VEYRUN_HOTFIX(&GetRewardSmallPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void GetRewardSmallPanel::Create(const std::vector<DropVo>& list) {
  VEYRUN_HOTFIX(&GetRewardSmallPanel::Create, this, list);
  dropVos = list;
  std::vector<DropItem*> cells = LiveCells(dropItems);
  std::vector<IDropItem*> targets(cells.begin(), cells.end());
  UITool::Widgets shown = DropVo::InitDropItemList(dropVos, targets);
  if (Ui::Widget* box = widgetDrops.Get()) UITool::SetWidgetCenter(box, shown, true, 0);
  for (DropItem* cell : cells) cell->ChangeNameColor(1);
}

void GetRewardSmallPanel::RemovePanel() {
  VEYRUN_HOTFIX(&GetRewardSmallPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Position and entry are captured by value, because a fly panel may finish loading after this
  // panel and its cells are gone.
  const Engine::Vector3 from = transform()->position();
  for (DropItem* cell : LiveCells(dropItems)) {
    // A cell without an entry has nothing to send, so no panel is opened for it.
    if (!cell->dropVo) continue;
    const DropVo entry = *cell->dropVo;
    ui->CreateAsync(DropItem::kFlyPanel, [from, entry](Engine::GameObject* panel) {
      auto* fly = panel ? panel->GetComponentInChildren<IDropFlyTarget>(true) : nullptr;
      if (!fly) return;
      // The start point is wanted in the fly panel's own space, so the world position is converted
      // with that panel's transform, which exists only now.
      fly->Create(entry, panel->transform()->InverseTransformPoint(from), Engine::Vector3{}, false, 1,
                  fly->transFuBen(), false, 1.0f);
    });
  }
}

Prefab::Node GetRewardSmallPanel::Describe() {
  VEYRUN_HOTFIX(&GetRewardSmallPanel::Describe);
  using namespace Prefab;
  // Built as a local so that AddRewardCells can append the kCells cells and bind them to
  // dropItems; it is moved into the tree below and must not be used after that.
  Node row = Node("widgetDrops");
  row.Add(Widget().Size(500, 120), &GetRewardSmallPanel::widgetDrops);
  AddRewardCells(row, kCells, &GetRewardSmallPanel::dropItems);
  return Node("GetRewardSmallPanel")
      .Add(Panel(0))
      .Add(Script<GetRewardSmallPanel>([](GetRewardSmallPanel& panel) {
        panel.panelIdString = "GetRewardSmallPanel";
        panel.intPanelId = PANEL_ID::GetRewardSmallPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(560, 200)),
          std::move(row),
          Node("btnClose").At(0, -160).Add(Button()).Bind(&GetRewardSmallPanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
