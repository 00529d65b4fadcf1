/*
 * Shows the tournament's players as a fixed grid of bars, each with a place, portrait and name.
 * The layout creates all the bars up front and binds them to one vector; on Start the panel pairs
 * that vector with the model's rank list by index, fills the bars that have a standing and hides
 * the rest.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFengStartPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = XueZhanDianFengStartPanel;
using B = XueZhanDianFengStartBar;

}  // namespace

Prefab::Node XueZhanDianFengStartBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFengStartBar::Describe, name);
  using namespace Prefab;
  return std::move(Node(name).Add(Widget().Size(160, 60)).Children({
      Node("txtRank").At(-60, 0).Add(Label().Size(40, 30).Depth(3), &B::txtRank),
      Node("imgIcon").At(-20, 0).Add(Texture().Size(50, 50).Depth(3), &B::imgIcon),
      Node("txtName").At(40, 0).Add(Label().Size(100, 30).Depth(3), &B::txtName),
  }));
}

// Unlike the result rows, this prints the plain number for every place. A null player gives an
// empty name and leaves the portrait alone.
void XueZhanDianFengStartBar::Create(int32_t place, std::shared_ptr<XueZhanBiWuRoleVo> player) {
  VEYRUN_HOTFIX(&XueZhanDianFengStartBar::Create, this, place, player);
  rank = place;
  // Ownership moves into the field, so player must not be read after this line.
  roleVo = std::move(player);
  WeeklyParts::SetText(txtRank, std::to_string(rank));
  UITool::SetPlayerText(txtName.Get(), roleVo ? roleVo->roleName : "");
  // Comes before Portrait, which loads through the same handles.
  assetHandles.NewShow();
  if (roleVo) BracketParts::Portrait(assetHandles, roleVo->templateId, imgIcon);
}

Prefab::Node XueZhanDianFengStartPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDianFengStartPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(
      std::move(Node("BtnClose").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs)));
  // Two columns of sixteen.
  for (int i = 0; i < kBars; ++i) {
    // The first half goes left, the second right, and the remainder gives the row: bar 0 is at
    // (-170, 450), bar 15 at (-170, -450), and bar 16 starts the right column at (170, 450).
    const float x = i < kBars / 2 ? -170.0f : 170.0f;
    const float y = 450.0f - 60.0f * static_cast<float>(i % (kBars / 2));
    // The bar's own Describe adds no script, so it is attached and bound here. ShowView matches
    // bars to places by index, so creation order matters.
    children.push_back(std::move(B::Describe("bar" + std::to_string(i))
                                     .At(x, y)
                                     .Add(Script<B>(), &P::cells)));
  }
  return Bracket::ScreenRoot<P>("XueZhanDianFengStartPanel", PANEL_ID::XueZhanDianFengStartPanel)
      .Children(std::move(children));
}

void XueZhanDianFengStartPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengStartPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void XueZhanDianFengStartPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFengStartPanel::ShowView, this);
  XueZhanBiWuModel* bracket = BracketParts::Bracket();
  const std::vector<XueZhanBiWuModel::Card> standings = bracket ? bracket->GetRankList() : std::vector<XueZhanBiWuModel::Card>{};
  // Loops over bars, not standings: with 20 players, bars 0 to 19 show places 1 to 20 and the
  // others are hidden. Standings beyond the last bar are ignored, and without a model every bar is
  // hidden.
  for (size_t i = 0; i < cells.size(); ++i) {
    B* bar = cells[i].Get();
    if (!bar) continue;
    const bool shown = i < standings.size();
    bar->gameObject()->SetActive(shown);
    if (shown) bar->Create(static_cast<int32_t>(i) + 1, standings[i]);
  }
}

}  // namespace Veyrun
