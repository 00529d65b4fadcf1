/*
 * Lays out the tier table, wires its tabs, and hands the table and row drawing to
 * CompetitiveParts. A screen builds the nodes with Layout, connects its tab handler with WireTabs,
 * and calls ShowTable to fill the list for nowType. On the row side, TakeRow has to succeed before
 * ShowRow has anything to draw.
 */
#include "features/competitive/TierTablePanel.h"

#include <utility>

#include "base/HotFix.h"
#include "features/competitive/CompetitiveParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

Prefab::Node TierTablePanel::Layout(Prefab::Node root) {
  VEYRUN_HOTFIX(&TierTablePanel::Layout, root);
  using namespace Prefab;
  using T = TierTablePanel;
  std::vector<Node> tabs = CompetitiveParts::TierTabs();
  // The marker moves among the tabs, in their space.
  tabs.push_back(std::move(Node("imgNow").At(0, 40).Add(Sprite().Size(40, 40).Depth(3)).Bind(&T::imgNow)));
  return std::move(root.Children({
      Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("selectGroup").At(0, 500).Add(Script<SelectGroup>(), &T::selectGroup).Children(std::move(tabs)),
      std::move(CompetitiveParts::TierList().Add(Script<EndlessScrollView>(), &T::scrollView)),
  }));
}

void TierTablePanel::WireTabs(std::function<void(int32_t tier)> onTab) {
  VEYRUN_HOTFIX(&TierTablePanel::WireTabs, this, onTab);
  // The handler is stored before the tab is selected, so a report made during SetIndex would
  // already find it. The 6 matches the initial nowType.
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = std::move(onTab);
    tabs->SetIndex(6);
  }
}

void TierTablePanel::ShowTable(int32_t points, const StaticPVPVo* tier, const StaticPVPPool* pool,
                               const char* rowPrefab) {
  VEYRUN_HOTFIX(&TierTablePanel::ShowTable, this, points, tier, pool, rowPrefab);
  CompetitiveParts::ShowTierTable(selectGroup.Get(), imgNow, scrollView.Get(), points, tier, pool, nowType, rowPrefab);
}

bool TierTableRow::TakeRow(const Payload& data, const char* refusal) {
  VEYRUN_HOTFIX(&TierTableRow::TakeRow, this, data, refusal);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<std::shared_ptr<const StaticPVPVo>>();
  // Two cases are refused: a payload of another type, and the right type holding a null pointer.
  if (!row || !*row) {
    Engine::Debug::LogError(refusal);
    return false;
  }
  // row_ shares ownership of the tier row; staticVo is a plain pointer into it and stays valid as
  // long as row_ holds that row.
  row_ = *row;
  staticVo = row_.get();
  return true;
}

void TierTableRow::ShowRow(int32_t points) {
  VEYRUN_HOTFIX(&TierTableRow::ShowRow, this, points);
  if (row_) CompetitiveParts::ShowTierRow(*row_, drops, txtJiFen, groupYou, imgRankName, points);
}

}  // namespace Veyrun
