/*
 * Switches a trial list cell to one type's background and fills its reward row, passing the
 * widgets that InitDropItemList returns on to be centred.
 */
#include "features/pve/TrialListCell.h"

#include "core/DropVo.h"
#include "framework/tools/UITool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::TrialListCells {

void ShowType(TrialListCell& cell, int32_t type) {
  cell.type = type;
  // Types count from 1 and the list from 0: type 2 shows objBgs[1], and type 0 hides them all.
  for (size_t i = 0; i < cell.objBgs.size(); ++i) ShowObject(cell.objBgs[i], static_cast<int32_t>(i) + 1 == type);
}

void ShowRewards(const std::vector<DropVo>& rewards, const std::vector<Engine::Ref<DropItem>>& refs,
                 const Engine::Ref<Ui::Widget>& fit) {
  std::vector<IDropItem*> cells;
  // A null ref still takes its place, so positions match `refs`.
  for (const auto& ref : refs) cells.push_back(ref.Get());
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(rewards, cells);
  UITool::SetWidgetCenter(fit.Get(), shown, true, 0);
}

void ShowRewards(TrialListCell& cell, const std::vector<DropVo>& rewards) {
  ShowRewards(rewards, cell.dropItems, cell.fitWidget);
}

}  // namespace Veyrun::TrialListCells
