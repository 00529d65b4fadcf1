/*
 * Builds and fills two reward screens, the final standings and the rules. For the standings, Start
 * calls ShowView, which reads the rank list once and hands each position to a row as a Row
 * payload; the row's Create then fills in place, player and reward. On the rules screen each
 * reward row gets its rank from the layout and looks up its own reward in Start. Both kinds of row
 * share the reward pool and the drop-cell helpers below, and both leave their drops untouched when
 * no reward is found.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFengResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = XueZhanDianFengResultPanel;
using B = XueZhanDianFengResultBar;
using R = XueZhanDianFengRuleBar;

// Null while the static tables or this pool do not exist, so both row types test the result before
// looking anything up.
const StaticXueZhanYaZhuPool* Rewards() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticXueZhanYaZhuPool.get() : nullptr;
}

// Builds a parent node with count drop cells set 75 units apart, for either row type: with four
// cells they sit at x 0, 75, 150 and 225.
template <class Owner>
Prefab::Node Drops(const std::string& name, float x, int count, std::vector<Engine::Ref<DropItem>> Owner::*field) {
  using namespace Prefab;
  Node drops = std::move(Node(name).At(x, 0));
  std::vector<Node> cells;
  for (int i = 0; i < count; ++i) {
    const std::string cell = "dropItem" + std::to_string(i);
    // The path bound here has to match the name given to the cell on the next line. Every cell is
    // bound to the same vector field.
    drops.BindAt(cell, field);
    cells.push_back(std::move(DropItem::Describe(cell).At(75 * static_cast<float>(i), 0)));
  }
  drops.Children(std::move(cells));
  return drops;
}

// Empty references are left out rather than passed on as nulls, so later cells move up: if the
// second of four is missing, the third stands at index 1.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& refs) {
  std::vector<IDropItem*> cells;
  for (const auto& ref : refs)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  return cells;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengResultBar

Prefab::Node XueZhanDianFengResultBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFengResultBar::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(660, 110), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("bg").Add(Sprite().Size(660, 110)),
                           Node("txtRank").At(-280, 0).Add(Label().Size(80, 30).Depth(3), &B::txtRank),
                           Node("imgIcon").At(-190, 0).Add(Texture().Size(80, 80).Depth(3), &B::imgIcon),
                           Node("txtName").At(-60, 0).Add(Label().Size(160, 30).Depth(3), &B::txtName),
                           Drops<B>("drops", 50, kDrops, &B::dropItem),
                       }));
}

// The limits are tested in rising order, so each needs only its upper bound: 3 gives "4强", 5 gives
// "8强" and 17 gives "32强". Places below 3 also return null, because Create prints those as
// numbers.
const char* XueZhanDianFengResultBar::PlaceOf(int32_t place) {
  VEYRUN_HOTFIX(&XueZhanDianFengResultBar::PlaceOf, place);
  if (place < 3) return nullptr;
  if (place <= 4) return "4强";
  if (place <= 8) return "8强";
  if (place <= 16) return "16强";
  if (place <= 32) return "32强";
  return nullptr;
}

// The reward depends on the place alone, so a place without a player still gets its drops beside
// an empty name.
void XueZhanDianFengResultBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanDianFengResultBar::Create, this, data);
  // The base class receives the payload before its type is checked, so this step runs even for
  // data refused below.
  EndlessScrollBar::Create(data);
  const Row* row = data.As<Row>();
  if (!row) {
    Engine::Debug::LogError("XueZhanDianFengResultBar: row data that is no standing; the row is left as it was");
    return;
  }
  rank = row->rank;
  roleVo = row->roleVo;
  // Has to come before Portrait, which loads through the same handles. ShowView can fill a top row
  // again, and each filling starts its own show.
  assetHandles.NewShow();
  UITool::SetPlayerText(txtName.Get(), roleVo ? roleVo->roleName : "");
  if (roleVo) BracketParts::Portrait(assetHandles, roleVo->templateId, imgIcon);
  // For a place above 32 PlaceOf returns null and the label keeps the text it had.
  if (rank < 3)
    WeeklyParts::SetText(txtRank, std::to_string(rank));
  else if (const char* place = PlaceOf(rank))
    WeeklyParts::SetText(txtRank, place);
  const StaticXueZhanYaZhuPool* rewards = Rewards();
  // Standings contain places between the listed ranks, such as 3 or 7, hence the lookup by range;
  // the rule bar looks up the rank itself.
  if (const StaticXueZhanYaZhuVo* reward = rewards ? rewards->GetStaticDataVoByRange(rank) : nullptr)
    DropVo::InitDropItemList(reward->reward, Cells(dropItem));
}

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengResultPanel

Prefab::Node XueZhanDianFengResultPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDianFengResultPanel::Describe);
  using namespace Prefab;
  // The BindAt paths must equal the names of the children below, or the fields ShowView relies on
  // stay unbound.
  return Bracket::ScreenRoot<P>("XueZhanDianFengResultPanel", PANEL_ID::XueZhanDianFengResultPanel)
      .BindAt("scrollView", &P::scrollView)
      .BindAt("rank1", &P::rank1)
      .BindAt("rank2", &P::rank2)
      .Children({
          Bracket::PopupClose(300, 560),
          B::Describe("rank1").At(0, 440),
          B::Describe("rank2").At(0, 320),
          EndlessListNode("scrollView", 680, 700),
      });
}

void XueZhanDianFengResultPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengResultPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

// Relies on the order of the rank list, since a player's place is simply the position plus one.
// Without a model the list is empty, and the top rows are still created, with no player.
void XueZhanDianFengResultPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFengResultPanel::ShowView, this);
  XueZhanBiWuModel* bracket = BracketParts::Bracket();
  const std::vector<XueZhanBiWuModel::Card> standings =
      bracket ? bracket->GetRankList() : std::vector<XueZhanBiWuModel::Card>{};
  // The top places stay empty when fewer players stand.
  const auto at = [&](size_t i) { return i < standings.size() ? standings[i] : nullptr; };
  if (B* top = rank1.Get()) top->Create(Payload::Of(B::Row{1, at(0)}));
  if (B* second = rank2.Get()) second->Create(Payload::Of(B::Row{2, at(1)}));
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the list, so that a refresh can return to the same scroll position
  // at the end.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Starts behind the two top rows: index 2 becomes rank 3, and with 32 standings the list gets 30
  // rows.
  for (size_t i = 2; i < standings.size(); ++i)
    list->AddChild(B::kPrefabPath, Payload::Of(B::Row{static_cast<int32_t>(i) + 1, standings[i]}));
  list->MoveToOffset(offset);
}

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengRuleBar

Prefab::Node XueZhanDianFengRuleBar::Describe(const std::string& name, int32_t rank) {
  VEYRUN_HOTFIX(&XueZhanDianFengRuleBar::Describe, name, rank);
  using namespace Prefab;
  // The rank is captured by value because the script setup belongs to the returned node and may
  // run after this call has ended. It must be set before Start, which uses it for the lookup.
  return std::move(Node(name)
                       .Add(Script<R>([rank](R& bar) { bar.rank = rank; }))
                       .Children({
                           Node("txtRank").At(-250, 0).Add(Label().Size(120, 30).Depth(3)),
                           Node("fitContainer")
                               .At(300, 0)
                               .Add(Widget().Size(0, 80), &R::fitContainer)
                               .Children({Drops<R>("drops", 0, kDrops, &R::dropItems)}),
                       }));
}

void XueZhanDianFengRuleBar::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengRuleBar::Start, this);
  ShowView();
}

// Without a reward row for exactly this rank, both the drops and their alignment stay as the
// layout made them.
void XueZhanDianFengRuleBar::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFengRuleBar::ShowView, this);
  const StaticXueZhanYaZhuPool* rewards = Rewards();
  const StaticXueZhanYaZhuVo* row = rewards ? rewards->GetStaticDataVo(rank) : nullptr;
  if (!row) return;
  // Only the widgets reported as filled are aligned, so unused drop cells take no part in the
  // placing.
  const std::vector<Ui::Widget*> filled = DropVo::InitDropItemList(row->reward, Cells(dropItems));
  UITool::SetWidgetRight(fitContainer.Get(), filled, 0);
}

// ---------------------------------------------------------------------------------------------
// XueZhanDianFengRulePanel

Prefab::Node XueZhanDianFengRulePanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDianFengRulePanel::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(Bracket::PopupClose(300, 560));
  children.push_back(std::move(Node("txtRule").At(0, 400).Add(Label().Size(600, 200).Depth(3))));
  float y = 200;
  // Rows go down in steps of 100: rank 1 at y 200, rank 2 at 100, and so on to rank 32 at -300.
  for (int32_t rank : kRanks) {
    children.push_back(std::move(R::Describe("rank" + std::to_string(rank), rank).At(0, y)));
    y -= 100;
  }
  // The root uses BasePanel itself, as this screen has no panel script of its own; its rows fill
  // themselves.
  return Bracket::ScreenRoot<BasePanel>("XueZhanDianFengRulePanel", PANEL_ID::XueZhanDianFengRulePanel)
      .Children(std::move(children));
}

}  // namespace Veyrun
