/*
 * Shows the contest's rank list as two fixed cells on top and a scrolling list of two-player rows.
 * ShowView reads the rank list, gives its first two entries to the top cells and lets Pair split
 * the rest into rows and find the local player's row. A row carries the place of its first player,
 * and the bar derives the second's from it. Top cells and list cells are drawn by the same cell
 * Create. The list is emptied, filled and then scrolled, in that order, because the row index
 * refers to the new rows.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengStartPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/bracket/ListRows.h"
#include "features/competitive/contest/bracket/PeakParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using C = WeiMianZhanDianFengStartCell;
using B = WeiMianZhanDianFengStartBar;
using P = WeiMianZhanDianFengStartPanel;

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengStartCell

Prefab::Node WeiMianZhanDianFengStartCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartCell::Describe, name);
  using namespace Prefab;
  // The cell's script is not added here: the bar and the panel each add Script<C> themselves,
  // together with the member of theirs it is bound to.
  return std::move(Node(name)
                       .Add(Widget().Size(320, 100))
                       .Children({
                           Node("txtRank").At(-130, 0).Add(Label().Size(50, 30).Depth(3), &C::txtRank),
                           Node("imgIcon").At(-70, 0).Add(Texture().Size(80, 80).Depth(3), &C::imgIcon),
                           Node("txtName").At(60, 0).Add(Label().Size(160, 30).Depth(3), &C::txtName),
                           Node("objMe").At(130, 30).Inactive().Add(Sprite().Size(40, 40).Depth(4)).Bind(&C::objMe),
                       }));
}

// Sets number, name, marker and portrait on each call, so a reused cell keeps nothing of the
// player it showed before.
void WeiMianZhanDianFengStartCell::Create(int32_t place, std::shared_ptr<WeiMianZhanBiWuRoleVo> player) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartCell::Create, this, place, player);
  rank = place;
  // The argument is empty after the move; everything below has to read roleVo.
  roleVo = std::move(player);
  assetHandles.NewShow();
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  ArenaParts::SetText(txtRank, std::to_string(rank));
  UITool::SetPlayerText(txtName.Get(), roleVo ? roleVo->roleName : "");
  const std::string own = PeakParts::OwnRoleId();
  // Without the check for an empty own id, a card whose id is also empty would be marked as the
  // player's.
  ShowObject(objMe, roleVo && !own.empty() && roleVo->roleId == own);
  if (roleVo) PeakParts::Portrait(assetHandles, roleVo->templateId, imgIcon);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengStartBar

Prefab::Node WeiMianZhanDianFengStartBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartBar::Describe);
  using namespace Prefab;
  return std::move(Node("WeiMianZhanDianFengStartBar")
                       .Add(Widget().Size(680, 110), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           C::Describe("cell0").At(-170, 0).Add(Script<C>(), &B::cell0),
                           C::Describe("cell1").At(170, 0).Add(Script<C>(), &B::cell1),
                       }));
}

// A row with rank 3 draws places 3 and 4.
void WeiMianZhanDianFengStartBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Row* row = Bracket::RowOf<Row>(data, "WeiMianZhanDianFengStartBar", "pair of players");
  if (!row) return;
  if (C* first = cell0.Get()) first->Create(row->rank, row->first);
  C* second = cell1.Get();
  if (!second) return;
  // Set both ways, since a row reused from the end of an odd count has its second cell hidden.
  second->gameObject()->SetActive(row->second != nullptr);
  // The hidden cell is not redrawn; it keeps its old contents until a row with a second player
  // fills it again.
  if (row->second) second->Create(row->rank + 1, row->second);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengStartPanel

Prefab::Node WeiMianZhanDianFengStartPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("WeiMianZhanDianFengStartPanel", PANEL_ID::WeiMianZhanDianFengStartPanel)
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Bracket::PopupClose(300, 580),
          C::Describe("cells0").At(-170, 440).Add(Script<C>(), &P::cells0),
          C::Describe("cells1").At(170, 440).Add(Script<C>(), &P::cells1),
          EndlessListNode("scrollView", 680, 770).At(0, -60),
      });
}

// Five standings give two rows: index 2 opens the first with rank 3, index 3 becomes its second
// player, and index 4 opens another with rank 5 and no second player.
WeiMianZhanDianFengStartPanel::Layout WeiMianZhanDianFengStartPanel::Pair(
    const std::vector<std::shared_ptr<WeiMianZhanBiWuRoleVo>>& standings, const std::string& ownRoleId) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartPanel::Pair, standings, ownRoleId);
  Layout layout;
  // Indices 0 and 1 belong to the two top cells.
  for (size_t p = 2; p < standings.size(); ++p) {
    // The first index handled is even, so a row exists by the time an odd index reaches for the
    // last one.
    if (p % 2 == 0)
      layout.rows.push_back(B::Row{standings[p], nullptr, static_cast<int32_t>(p) + 1});
    else
      layout.rows.back().second = standings[p];
    const auto& player = standings[p];
    // Indices 2 and 3 give row 0, 4 and 5 give row 1. A player in the top two is not looked at
    // here, so ownRow stays 0 and the list opens at its start.
    if (player && !ownRoleId.empty() && player->roleId == ownRoleId) layout.ownRow = static_cast<int>(p / 2 - 1);
  }
  return layout;
}

void WeiMianZhanDianFengStartPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void WeiMianZhanDianFengStartPanel::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengStartPanel::ShowView, this);
  WeiMianZhanBiWuModel* bracket = PeakParts::Live();
  const std::vector<WeiMianZhanBiWuModel::Card> standings =
      bracket ? bracket->GetRankList() : std::vector<WeiMianZhanBiWuModel::Card>{};
  // Fewer than two players leave the top places empty.
  const auto at = [&](size_t i) { return i < standings.size() ? standings[i] : nullptr; };
  // The top cells are drawn even without a player, so the numbers 1 and 2 stay visible.
  if (C* first = cells0.Get()) first->Create(1, at(0));
  if (C* second = cells1.Get()) second->Create(2, at(1));
  const Layout layout = Pair(standings, PeakParts::OwnRoleId());
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Old rows go first; otherwise a second ShowView would add to them and ownRow would point at the
  // wrong row.
  list->Remove();
  for (const B::Row& row : layout.rows) list->AddChild(B::kPrefabPath, Payload::Of(row));
  list->MoveToIndex(layout.ownRow);
}

}  // namespace Veyrun
