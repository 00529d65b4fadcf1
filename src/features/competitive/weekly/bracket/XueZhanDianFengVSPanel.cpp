/*
 * Fills a two-column screen in which each row is one decided match, the winner on the left and the
 * loser on the right. Describe builds the cell pairs under one container. Create then looks up the
 * round's title and match list, sorts a copy of that list, and gives each match to the cells of
 * one row with opposite flags. Each cell uses Side to turn the match and its flag into one
 * player's card. The two cell vectors must therefore stay parallel, because index i means the same
 * row in both.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFengVSPanel.h"

#include <algorithm>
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
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = XueZhanDianFengVSPanel;
using C = XueZhanDianFengVSCell;

// The member pointer names the bracket list to read, so Create handles each round with the same
// loop instead of one branch per list.
struct Round {
  int32_t rank;
  const char* title;
  const char* sprite;
  std::vector<XueZhanBiWuModel::Match> XueZhanBiWuModel::*matches;
};

// A title names the stage the winners reach, so round 32 announces the last sixteen. A round
// without an entry here, such as 2, leaves the title alone and hides the rows.
constexpr Round kRounds[] = {
    {32, "晋级十六强", "XUEZHAN_84tx", &XueZhanBiWuModel::biwu32},
    {16, "晋级八强", "XUEZHAN_85tx", &XueZhanBiWuModel::biwu16},
    {8, "晋级四强", "XUEZHAN_86tx", &XueZhanBiWuModel::biwu8},
    {4, "晋级二强", "XUEZHAN_87tx", &XueZhanBiWuModel::biwu4},
};

Prefab::Node CellNode(const std::string& name, float x, float y, std::vector<Engine::Ref<C>> P::*field) {
  using namespace Prefab;
  return std::move(C::Describe(name).At(x, y).Add(Script<C>(), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengVSCell

Prefab::Node XueZhanDianFengVSCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFengVSCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name).Add(Widget().Size(260, 70), &C::widget).Children({
      Node("imgIcon").At(-90, 0).Add(Texture().Size(60, 60).Depth(3), &C::imgIcon),
      Node("txtName").At(30, 0).Add(Label().Size(160, 30).Depth(3), &C::txtName),
      Node("objSelf").At(110, 20).Inactive().Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objSelf),
  }));
}

std::shared_ptr<XueZhanBiWuRoleVo> XueZhanDianFengVSCell::Side(const XueZhanBiWuVo& match, bool winner) {
  VEYRUN_HOTFIX(&XueZhanDianFengVSCell::Side, match, winner);
  // Comparing the two booleans covers the four cases. If winId is roleId2 and the loser is wanted,
  // false == false gives true, so roleVo1 is returned. Only roleId1 is compared, so the match must
  // already be decided.
  const bool first = (match.winId == match.roleId1) == winner;
  return first ? match.roleVo1 : match.roleVo2;
}

void XueZhanDianFengVSCell::Create(std::shared_ptr<XueZhanBiWuVo> match, bool winnerSide) {
  VEYRUN_HOTFIX(&XueZhanDianFengVSCell::Create, this, match, winnerSide);
  xueZhanBiWuVo = std::move(match);
  win = winnerSide;
  assetHandles.NewShow();
  const std::shared_ptr<XueZhanBiWuRoleVo> side = xueZhanBiWuVo ? Side(*xueZhanBiWuVo, win) : nullptr;
  const std::string own = BracketParts::OwnRoleId();
  // Set before the early return below, so a reused cell drops its old mark on a bye too. The test
  // on own stops an unknown player id from matching a card whose id is also empty.
  ShowObject(objSelf, side && !own.empty() && side->roleId == own);
  if (!side || side->roleName.empty()) {
    WeeklyParts::SetText(txtName, kBye);
    return;
  }
  UITool::SetPlayerText(txtName.Get(), side->roleName);
  BracketParts::Portrait(assetHandles, side->templateId, imgIcon);
}

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengVSPanel

Prefab::Node XueZhanDianFengVSPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDianFengVSPanel::Describe);
  using namespace Prefab;
  // Winner and loser cells are pushed in pairs with the same y, from 0 for row 0 to -1050 for row
  // 15. The container starts with height 0 and gets its real height in Create.
  std::vector<Node> rows;
  for (int i = 0; i < kRows; ++i) {
    const float y = -70.0f * static_cast<float>(i);
    rows.push_back(CellNode("cellWin" + std::to_string(i), -150, y, &P::cellWin));
    rows.push_back(CellNode("cellLose" + std::to_string(i), 150, y, &P::cellLose));
  }
  return Bracket::ScreenRoot<P>("XueZhanDianFengVSPanel", PANEL_ID::XueZhanDianFengVSPanel)
      .Children({
          Node("BtnClose").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgTitle").At(0, 560).Add(Sprite().Size(300, 80).Depth(3), &P::imgTitle),
          Node("txtTitle").At(0, 480).Add(Label().Size(300, 40).Depth(4), &P::txtTitle),
          Node("container").At(0, 420).Add(Widget().Size(620, 0), &P::container).Children(std::move(rows)),
      });
}

void XueZhanDianFengVSPanel::SortMatches(std::vector<std::shared_ptr<XueZhanBiWuVo>>& matches) {
  VEYRUN_HOTFIX(&XueZhanDianFengVSPanel::SortMatches, matches);
  // A match without a winner card counts as power 0 instead of being dereferenced.
  const auto power = [](const XueZhanBiWuVo& match) {
    const std::shared_ptr<XueZhanBiWuRoleVo> winner = C::Side(match, true);
    return winner ? winner->zhanli : int64_t{0};
  };
  std::stable_sort(matches.begin(), matches.end(), [&](const auto& a, const auto& b) {
    // Null entries go last, and two nulls compare as equal, which keeps the strict ordering that
    // std::stable_sort requires.
    if (!a || !b) return static_cast<bool>(a) && !b;
    const int64_t pa = power(*a), pb = power(*b);
    if (pa != pb) return pa > pb;
    return a->index < b->index;
  });
}

void XueZhanDianFengVSPanel::Create(int32_t round) {
  VEYRUN_HOTFIX(&XueZhanDianFengVSPanel::Create, this, round);
  rank = round;
  // Sorting works on this local list of shared pointers, so the order of the model's own list does
  // not change.
  std::vector<XueZhanBiWuModel::Match> matches;
  const XueZhanBiWuModel* bracket = BracketParts::Bracket();
  for (const Round& r : kRounds) {
    if (r.rank != rank) continue;
    WeeklyParts::SetText(txtTitle, r.title);
    WeeklyParts::SetSprite(imgTitle, r.sprite);
    if (bracket)
      for (const auto& match : bracket->*r.matches)
        if (match) matches.push_back(match);
  }
  SortMatches(matches);
  int h = 0;
  const size_t rows = std::min(cellWin.size(), cellLose.size());
  for (size_t i = 0; i < rows; ++i) {
    C* winner = cellWin[i].Get();
    C* loser = cellLose[i].Get();
    const bool filled = i < matches.size();
    if (winner) winner->gameObject()->SetActive(filled);
    if (loser) loser->gameObject()->SetActive(filled);
    if (!filled) continue;
    if (winner) winner->Create(matches[i], true);
    if (loser) loser->Create(matches[i], false);
    // The container height comes from a real cell: with cells 70 high, 8 matches give 560. With no
    // matches h stays 0 and the container collapses.
    if (winner && winner->widget.Get()) h = winner->widget->height;
  }
  if (matches.size() > rows)
    WeeklyParts::LogOnce("vs-rows", "XueZhanDianFengVSPanel: more matches than rows; the rest are not shown");
  if (Ui::Widget* box = container.Get()) box->height = static_cast<int>(matches.size()) * h;
}

}  // namespace Veyrun
