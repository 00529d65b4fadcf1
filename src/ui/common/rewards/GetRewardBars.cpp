/*
 * Fills rows of reward cells and centres the ones in use. Both rows reduce their authored refs to
 * live cells, give those cells entries in order and pass the shown widgets to UITool for centring.
 * The four-slot row decides for itself which cells show, while the light row leaves that to
 * DropVo::InitDropItemList. The Describe methods bind the cells and boxes that Create reads.
 */
#include "ui/common/rewards/GetRewardBars.h"

#include "base/HotFix.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// Null refs are dropped, so positions close up: with cell 1 gone, cell 2 is returned at position
// 1.
std::vector<DropItem*> LiveCells(const std::vector<Engine::Ref<DropItem>>& items) {
  std::vector<DropItem*> cells;
  for (const auto& ref : items)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  return cells;
}

void GetRewardBar::Create(std::vector<std::optional<DropVo>> slots) {
  VEYRUN_HOTFIX(&GetRewardBar::Create, this, slots);
  // Stored before the loop, because the cells get pointers into this member, not into the
  // argument.
  drops = std::move(slots);
  std::vector<DropItem*> cells = LiveCells(items);
  // Hiding everything first also covers cells that the loop below never reaches.
  for (DropItem* cell : cells) cell->gameObject()->SetActive(false);
  UITool::Widgets shown;
  for (size_t i = 0; i < drops.size() && i < cells.size(); ++i) {
    DropItem* cell = cells[i];
    cell->Create(drops[i] ? &*drops[i] : nullptr);
    cell->ChangeNameColor(2);
    // An empty slot's cell stays hidden and is left out of the centring.
    if (!drops[i]) continue;
    cell->gameObject()->SetActive(true);
    if (Ui::Widget* w = cell->widget()) shown.push_back(w);
  }
  if (Ui::Widget* box = container.Get()) UITool::SetWidgetCenter(box, shown, true, space);
}

void GetRewardLightBar::Create(const std::vector<DropVo>& dropVos) {
  VEYRUN_HOTFIX(&GetRewardLightBar::Create, this, dropVos);
  std::vector<DropItem*> cells = LiveCells(items);
  std::vector<IDropItem*> targets(cells.begin(), cells.end());
  UITool::Widgets shown = DropVo::InitDropItemList(dropVos, targets);
  if (Ui::Widget* box = fitWidget.Get()) UITool::SetWidgetCenter(box, shown, true, 0);
}

// The templates' trees.

Prefab::Node GetRewardBar::Describe() {
  VEYRUN_HOTFIX(&GetRewardBar::Describe);
  using namespace Prefab;
  Node box = Node("container");
  box.Add(Widget().Size(560, 150), &GetRewardBar::container);
  AddRewardCells(box, kSlots, &GetRewardBar::items);
  return Node("GetRewardBar")
      .Add(Script<GetRewardBar>([](GetRewardBar& bar) { bar.space = 24; }))
      .Children({std::move(box)});
}

Prefab::Node GetRewardLightBar::Describe() {
  VEYRUN_HOTFIX(&GetRewardLightBar::Describe);
  using namespace Prefab;
  Node fit = Node("fitWidget");
  fit.Add(Widget().Size(580, 110), &GetRewardLightBar::fitWidget);
  AddRewardCells(fit, kSlots, &GetRewardLightBar::items);
  return Node("GetRewardLightBar")
      .Add(Widget().Size(580, 105), &GetRewardLightBar::container)
      .Add(Script<GetRewardLightBar>())
      .Children({std::move(fit)});
}

}  // namespace Veyrun
