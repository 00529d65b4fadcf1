/*
 * Lists the matches of one decided round, the winner on the left and the other side on the right.
 * Create stores the round, and ShowView looks it up in a table that ties it to a title, a picture
 * and one of the model's match vectors. A copy of that vector is sorted and turned into rows. The
 * bar passes the same match to both of its cells with opposite flags, and Side turns the flag into
 * a player. Sorting uses Side too, so the order follows the player shown on the left.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengVSPanel.h"

#include <algorithm>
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
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using C = WeiMianZhanDianFengVSCell;
using B = WeiMianZhanDianFengVSBar;
using P = WeiMianZhanDianFengVSPanel;
using Match = WeiMianZhanBiWuModel::Match;

// What the panel shows for one round, keyed by the number of players who entered it.
struct Round {
  int32_t rank;
  const char* title;
  const char* sprite;
  // A pointer to member, applied to the live model in ShowView. The table therefore holds no
  // address of a model and can be constexpr.
  std::vector<Match> WeiMianZhanBiWuModel::*matches;
};

// Titles name the stage the winners reach: round 64 reads "晋级三十二强", the last thirty-two. Adding a
// round means adding an entry here.
constexpr Round kRounds[] = {
    {64, "晋级三十二强", "XUEZHAN_84tx_a", &WeiMianZhanBiWuModel::biwu64},
    {32, "晋级十六强", "XUEZHAN_84tx", &WeiMianZhanBiWuModel::biwu32},
    {16, "晋级八强", "XUEZHAN_85tx", &WeiMianZhanBiWuModel::biwu16},
    {8, "晋级四强", "XUEZHAN_86tx", &WeiMianZhanBiWuModel::biwu8},
    {4, "晋级二强", "XUEZHAN_87tx", &WeiMianZhanBiWuModel::biwu4},
};

// The first operand is widened, so the sum runs in 64 bits: three teams of 1,500,000,000 give
// 4,500,000,000, beyond 32 bits. A missing card counts as 0 and sorts behind winners with power.
int64_t TotalPower(const WeiMianZhanBiWuRoleVo* card) {
  return card ? int64_t{card->zhanli1} + card->zhanli2 + card->zhanli3 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengVSCell

Prefab::Node WeiMianZhanDianFengVSCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(300, 100), &C::widget)
                       .Children({
                           Node("imgIcon").At(-100, 0).Add(Texture().Size(80, 80).Depth(3), &C::imgIcon),
                           Node("txtName").At(40, 0).Add(Label().Size(180, 30).Depth(3), &C::txtName),
                           Node("objSelf").At(120, 30).Inactive().Add(Sprite().Size(40, 40).Depth(4)).Bind(&C::objSelf),
                       }));
}

// With winId 7, roleId1 7 and roleId2 9, the winner is roleVo1 and the other side roleVo2; with
// winId 9 the two swap. The card returned can be null.
std::shared_ptr<WeiMianZhanBiWuRoleVo> WeiMianZhanDianFengVSCell::Side(const WeiMianZhanBiWuVo& match, bool winner) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSCell::Side, match, winner);
  // A winId that differs from roleId1 makes the second side the winner, so the match has to be
  // decided before this is asked.
  const bool first = (match.winId == match.roleId1) == winner;
  return first ? match.roleVo1 : match.roleVo2;
}

// A null match is accepted: rank becomes 0 and the cell reads as a bye.
void WeiMianZhanDianFengVSCell::Create(std::shared_ptr<WeiMianZhanBiWuVo> match, bool winnerSide) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSCell::Create, this, match, winnerSide);
  xueZhanBiWuVo = std::move(match);
  win = winnerSide;
  rank = xueZhanBiWuVo ? xueZhanBiWuVo->rank : 0;
  assetHandles.NewShow();
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  const std::shared_ptr<WeiMianZhanBiWuRoleVo> side = xueZhanBiWuVo ? Side(*xueZhanBiWuVo, win) : nullptr;
  const std::string own = PeakParts::OwnRoleId();
  // Set before the early return below, so a cell reused for a bye loses its marker as well.
  ShowObject(objSelf, side && !own.empty() && side->roleId == own);
  // A side counts as a bye when it has no card or its card has no name. Returning here leaves the
  // portrait cleared above. The rule holds for the winner cell too.
  if (!side || side->roleName.empty()) {
    ArenaParts::SetText(txtName, kBye);
    return;
  }
  UITool::SetPlayerText(txtName.Get(), side->roleName);
  PeakParts::Portrait(assetHandles, side->templateId, imgIcon);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengVSBar

Prefab::Node WeiMianZhanDianFengVSBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSBar::Describe);
  using namespace Prefab;
  return std::move(Node("WeiMianZhanDianFengVSBar")
                       .Add(Widget().Size(680, 110), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("bg").Add(Sprite().Size(680, 110)),
                           C::Describe("cellWin").At(-170, 0).Add(Script<C>(), &B::cellWin),
                           C::Describe("cellLose").At(170, 0).Add(Script<C>(), &B::cellLose),
                       }));
}

// Both cells share the one match object; the flag alone decides which player each of them shows.
void WeiMianZhanDianFengVSBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Match* match = Bracket::RowOf<Match>(data, "WeiMianZhanDianFengVSBar", "match");
  if (!match) return;
  if (C* winner = cellWin.Get()) winner->Create(*match, true);
  if (C* loser = cellLose.Get()) loser->Create(*match, false);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengVSPanel

Prefab::Node WeiMianZhanDianFengVSPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("WeiMianZhanDianFengVSPanel", PANEL_ID::WeiMianZhanDianFengVSPanel)
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Bracket::PopupClose(300, 580),
          Node("imgTitle").At(0, 540).Add(Sprite().Size(300, 80).Depth(3), &P::imgTitle),
          Node("txtTitle").At(0, 460).Add(Label().Size(300, 40).Depth(4), &P::txtTitle),
          EndlessListNode("scrollView", 680, 880).At(0, -40),
      });
}

// Winner powers 900, 1200 and 900 for matches 1, 2 and 3 give the order 2, 1, 3. Matches equal in
// power and number keep their incoming order.
void WeiMianZhanDianFengVSPanel::SortByZhanLi(std::vector<std::shared_ptr<WeiMianZhanBiWuVo>>& matches) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSPanel::SortByZhanLi, matches);
  // Nulls go first, because the comparison below dereferences both matches.
  std::erase(matches, nullptr);
  std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    const int64_t pa = TotalPower(C::Side(*a, true).get());
    const int64_t pb = TotalPower(C::Side(*b, true).get());
    if (pa != pb) return pa > pb;
    return a->index < b->index;
  });
}

// The round is stored before drawing, as ShowView reads it from the field.
void WeiMianZhanDianFengVSPanel::Create(int32_t round) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSPanel::Create, this, round);
  rank = round;
  ShowView();
}

void WeiMianZhanDianFengVSPanel::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengVSPanel::ShowView, this);
  std::vector<Match> matches;
  const WeiMianZhanBiWuModel* bracket = PeakParts::Live();
  // A round that is not in the table leaves title and picture as they were and the list empty.
  for (const Round& r : kRounds) {
    if (r.rank != rank) continue;
    ArenaParts::SetText(txtTitle, r.title);
    ArenaParts::SetSprite(imgTitle, r.sprite, false);
    // A copy, so erasing and sorting do not touch the model's own vector. Without a live model the
    // title still shows above an empty list.
    if (bracket) matches = bracket->*r.matches;
  }
  SortByZhanLi(matches);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The lambda borrows the local vector, while the payloads hold shared pointers that keep the
  // matches alive for the rows.
  Bracket::RefillList(*list, [&matches](EndlessScrollView& rows) {
    for (const Match& match : matches) rows.AddChild(B::kPrefabPath, Payload::Of(match));
  });
}

}  // namespace Veyrun
