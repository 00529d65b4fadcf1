/*
 * Builds the standings screen as a node tree and fills it from the contest model's rank list.
 * Start fits the scroll list's height to two marker nodes, then ShowView hands the first three
 * entries to fixed bars and the rest to the list. Podium and list rows go through the same bar
 * Create, so a change there shows in both. A bar's place is its position in the rank list plus
 * one, not a rank read from the player's card, and it picks the label or badge as well as the
 * reward row.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengSeasonResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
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
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun {
namespace {

using B = WeiMianZhanDianFengSeasonResultBar;
using P = WeiMianZhanDianFengSeasonResultPanel;

// A band of places sharing one label. It starts right after the previous entry's last place, so
// the table must stay in ascending order.
struct Place {
  int32_t last;  // the highest place the label covers
  const char* label;
};

// Fourth place has no label: the badge stands there.
constexpr Place kPlaces[] = {{1, "冠军"}, {2, "亚军"},  {3, "季军"},  {4, nullptr},
                             {8, "8强"},  {16, "16强"}, {32, "32强"}, {64, "64强"}};

// Null without a table pool, and also when the pool holds no such table; Create treats both like a
// missing reward row.
const StaticWeiMianZhanYaZhuPool* Rewards() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticWeiMianZhanYaZhuPool.get() : nullptr;
}

// Refs whose cell is gone are dropped, so later cells move up: four refs with the second one dead
// give three cells. The pointers are borrowed for the call they are passed to.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& refs) {
  std::vector<IDropItem*> cells;
  for (const auto& ref : refs)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  return cells;
}

// A node at x holding kDrops reward cells 75 apart, at 0, 75, 150 and 225 from it. All are bound
// to the one vector dropItem.
Prefab::Node Drops(float x) {
  using namespace Prefab;
  Node drops = std::move(Node("drops").At(x, 0));
  std::vector<Node> cells;
  for (int i = 0; i < B::kDrops; ++i) {
    // The same string names the child and the path it is bound under; the two have to match for
    // the binding to find the cell.
    const std::string cell = "dropItem" + std::to_string(i);
    drops.BindAt(cell, &B::dropItem);
    cells.push_back(std::move(DropItem::Describe(cell).At(75 * static_cast<float>(i), 0)));
  }
  drops.Children(std::move(cells));
  return drops;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengSeasonResultBar

Prefab::Node WeiMianZhanDianFengSeasonResultBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultBar::Describe, name);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Widget().Size(680, 110), &EndlessScrollBar::widget)
          .Add(Script<B>())
          .Children({
              Node("bg").Add(Sprite().Size(680, 110)),
              Node("txtRank").At(-280, 0).Add(Label().Size(80, 30).Depth(3), &B::txtRank),
              Node("objDianJun").At(-280, 0).Inactive().Add(Sprite().Size(70, 70).Depth(3)).Bind(&B::objDianJun),
              Node("imgIcon").At(-190, 0).Add(Texture().Size(80, 80).Depth(3), &B::imgIcon),
              Node("txtName").At(-60, 0).Add(Label().Size(160, 30).Depth(3), &B::txtName),
              Drops(50),
          }));
}

// Returns the first band whose last place is not below the given one. Place 5 passes the bands
// ending at 1, 2, 3 and 4 and stops at 8, giving "8强"; 17 stops at 32; 65 runs off the table and
// gives null.
const char* WeiMianZhanDianFengSeasonResultBar::PlaceOf(int32_t place) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultBar::PlaceOf, place);
  // Without this check 0 and negative places would match the first band and read "冠军".
  if (place < 1) return nullptr;
  for (const Place& p : kPlaces)
    if (place <= p.last) return p.label;
  return nullptr;
}

// Rows are reused for other places, so each visible part is set here whether or not there is a
// player.
void WeiMianZhanDianFengSeasonResultBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Row* row = Bracket::RowOf<Row>(data, "WeiMianZhanDianFengSeasonResultBar", "standing");
  if (!row) return;
  rank = row->rank;
  roleVo = row->roleVo;
  assetHandles.NewShow();
  // Cleared up front because Portrait is called only when there is a player; an empty place would
  // otherwise keep the last one's picture.
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  // Badge and label stand on the same spot, so one is on exactly when the other is off. Both are
  // set each time, since a row reused from fourth place has its label hidden.
  ShowObject(objDianJun, rank == 4);
  if (Ui::Label* label = txtRank.Get()) label->gameObject()->SetActive(rank != 4);
  const char* place = PlaceOf(rank);
  ArenaParts::SetText(txtRank, place ? place : "");
  UITool::SetPlayerText(txtName.Get(), roleVo ? roleVo->roleName : "");
  if (roleVo) PeakParts::Portrait(assetHandles, roleVo->templateId, imgIcon);
  // A place without a reward row clears the items, so a reused row shows none of its last place's.
  const StaticWeiMianZhanYaZhuPool* rewards = Rewards();
  // Looked up by exact place, not by label band: places 5 and 8 both read "8强" but take their
  // rewards from separate rows.
  const StaticWeiMianZhanYaZhuVo* reward = rewards ? rewards->GetStaticDataVo(rank) : nullptr;
  if (!reward)
    ArenaParts::LogOnce("WeiMianZhanSeasonReward." + std::to_string(rank),
                        "WeiMianZhanDianFengSeasonResultBar: no reward row for place " + std::to_string(rank) +
                            "; its items are cleared");
  DropVo::InitDropItemList(reward ? reward->juesaiWinReward : std::vector<DropVo>{}, Cells(dropItem));
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengSeasonResultPanel

Prefab::Node WeiMianZhanDianFengSeasonResultPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultPanel::Describe);
  using namespace Prefab;
  // The three podium bars are bound by the names their Describe calls pass below. The list's
  // height of 700 is a starting value that FitList replaces.
  return Bracket::ScreenRoot<P>("WeiMianZhanDianFengSeasonResultPanel", PANEL_ID::WeiMianZhanDianFengSeasonResultPanel)
      .BindAt("scrollView", &P::scrollView)
      .BindAt("rank1", &P::rank1)
      .BindAt("rank2", &P::rank2)
      .BindAt("rank3", &P::rank3)
      .Children({
          Bracket::PopupClose(300, 580),
          Node("top").At(0, 640).Children({Node("topPoint").At(0, -400).Bind(&P::topPoint)}),
          Node("bottom").At(0, -640).Children({Node("bottomPoint").At(0, 40).Bind(&P::bottomPoint)}),
          B::Describe("rank1").At(0, 500),
          B::Describe("rank2").At(0, 380),
          B::Describe("rank3").At(0, 260),
          EndlessListNode("scrollView", 680, 700),
      });
}

// The list is fitted before ShowView adds rows, so they go into a clip area that already has its
// final height.
void WeiMianZhanDianFengSeasonResultPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultPanel::Start, this);
  FitList();
  BasePanel::Start();
  ShowView();
}

// With the positions in Describe the top marker is at 640 - 400 = 240 and the bottom one at -640 +
// 40 = -600, so the height is 840 without a notch and 780 with a notch of 60.
void WeiMianZhanDianFengSeasonResultPanel::FitList() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultPanel::FitList, this);
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = bottomPoint.Get();
  EndlessScrollView* list = scrollView.Get();
  if (!top || !bottom || !list) return;
  // A marker's position is relative to its parent. Adding the parent's y brings both markers into
  // one space, as the two parents are siblings; a marker without a parent counts from 0.
  const auto parentY = [](Engine::Transform* point) {
    Engine::Transform* parent = point->parent();
    return parent ? parent->localPosition().y : 0.0f;
  };
  float height = (parentY(top) - static_cast<float>(NotichFit::GetHeight()) + top->localPosition().y) -
                 (parentY(bottom) + bottom->localPosition().y);
  // A clip region cannot have a negative height, so it is held at 0.
  if (height < 0) {
    Engine::Debug::LogWarning(
        "WeiMianZhanDianFengSeasonResultPanel: the notch leaves no room between the markers; the list is empty");
    height = 0;
  }
  if (Ui::Panel* clip = list->panel.Get()) {
    const Ui::ClipRegion now = clip->baseClipRegion();
    clip->SetBaseClipRegion({0, 0, now.width, height});
  }
  Engine::Transform* own = list->gameObject()->transform();
  Engine::Vector3 p = own->localPosition();
  p.y = height * 0.5f + bottom->localPosition().y;
  own->SetLocalPosition(p);
  list->Resize();
}

// Without a live model the standings are empty, which blanks the podium names and empties the
// list.
void WeiMianZhanDianFengSeasonResultPanel::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengSeasonResultPanel::ShowView, this);
  WeiMianZhanBiWuModel* bracket = PeakParts::Live();
  const std::vector<WeiMianZhanBiWuModel::Card> standings =
      bracket ? bracket->GetRankList() : std::vector<WeiMianZhanBiWuModel::Card>{};
  // Fewer than three players leave the podium's last places empty.
  const auto at = [&](size_t i) { return i < standings.size() ? standings[i] : nullptr; };
  // Podium bars get their place even when nobody holds it: with two players the third bar still
  // shows "季军" and the third reward, with no name or portrait.
  if (B* first = rank1.Get()) first->Create(Payload::Of(B::Row{1, at(0)}));
  if (B* second = rank2.Get()) second->Create(Payload::Of(B::Row{2, at(1)}));
  if (B* third = rank3.Get()) third->Create(Payload::Of(B::Row{3, at(2)}));
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The lambda borrows the local standings, so it must not be kept beyond this call.
  Bracket::RefillList(*list, [&standings](EndlessScrollView& rows) {
    // Index 3 is place 4, the row with the badge. A null entry still gets a row, so the places
    // after it do not shift.
    for (size_t i = 3; i < standings.size(); ++i)
      rows.AddChild(B::kPrefabPath, Payload::Of(B::Row{static_cast<int32_t>(i) + 1, standings[i]}));
  });
}

}  // namespace Veyrun
