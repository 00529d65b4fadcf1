/*
 * Draws the scrolling list of tier rewards and sends the claim for a tapped row. The panel sorts
 * the points table and hands its rows to the list one by one; a bar unpacks its row in Create and
 * draws it in ShowView. Sort order and claim marks are both read from the shared contest model, so
 * a tap changes nothing on screen by itself: the list is rebuilt when the contest data response
 * arrives.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanChallengeRewardPanel;
using B = WeiMianZhanChallengeRewardBar;
using ArenaParts::SetText;

const WeiMianZhanModel* Model() { return ModelOf(&ModelSet::weiMianZhanModel); }

// A linear search through the ids the model holds as claimed; without a model the row counts as
// unclaimed.
bool Claimed(int32_t id) {
  const WeiMianZhanModel* model = Model();
  return model && std::find(model->rewards.begin(), model->rewards.end(), id) != model->rewards.end();
}

// Both marks sit at the same spot as the claim button and start hidden, so no two of the three may
// be shown at once; the bar's ShowView sees to that.
Prefab::Node Mark(const char* name, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(250, 0).Inactive().Add(Sprite().Size(100, 40).Depth(3)).Bind(field));
}

}  // namespace

Prefab::Node WeiMianZhanChallengeRewardBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardBar::Describe);
  using namespace Prefab;
  Node drop = std::move(Node("dropItems").At(40, 0).Add(Widget().Size(300, 90)));
  std::vector<Node> cells;
  for (int i = 0; i < kDropCells; ++i) {
    // Four cells, 75 apart from -110, give x = -110, -35, 40 and 115 inside dropItems. The same
    // name serves for binding a cell and for creating it, so the two cannot drift apart.
    const std::string cell = "dropItem" + std::to_string(i);
    drop.BindAt(cell, &B::dropItems);
    cells.push_back(std::move(DropItem::Describe(cell).At(-110 + 75 * static_cast<float>(i), 0)));
  }
  drop.Children(std::move(cells));
  return Node("WeiMianZhanChallengeRewardBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Node("imgIcon").At(-270, 0).Add(Sprite().Size(90, 90).Depth(3), &B::imgIcon),
          Node("txtDuanWei").At(-180, 20).Add(Sprite().Size(100, 30).Depth(3), &B::txtDuanWei),
          Node("txtJiFen").At(-180, -20).Add(Label().Size(100, 30).Depth(3), &B::txtJiFen),
          std::move(drop),
          Mark("objYiLingQu", &B::objYiLingQu),
          Mark("objWeiWanCheng", &B::objWeiWanCheng),
          Node("btnLingQu")
              .At(250, 0)
              .Inactive()
              .Add(Sprite().Size(110, 50).Depth(3))
              .Add(BoxCollider({110, 50, 0}))
              .Add(Button())
              .Bind(&B::btnLingQu),
      });
}

void WeiMianZhanChallengeRewardBar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardBar::Start, this);
  EndlessScrollBar::Start();
  // The handler holds a tracked reference instead of a bare this, so a click that comes after the
  // row is gone finds null and does nothing.
  Engine::Ref<B> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* row = self.Get()) row->BtnClick(clicked);
  });
}

void WeiMianZhanChallengeRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The type asked for must match what the panel's ShowView puts into the payload, a shared
  // pointer to a const row. A null pointer inside is refused like a wrong type, before the member
  // is overwritten.
  const auto* row = data.As<std::shared_ptr<const StaticWeiMianZhanJiFenVo>>();
  if (!row || !*row) {
    Engine::Debug::LogError("WeiMianZhanChallengeRewardBar: row data that is no points row; the row is left as it was");
    return;
  }
  staticWeiMianZhanJiFenVo = *row;
  ShowView();
}

void WeiMianZhanChallengeRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (clicked && clicked == btnLingQu.Get() && staticWeiMianZhanJiFenVo)
    WeiMianZhanChallengePanel::Send(WeiMianZhanChallengePacket::GET_DUANWEIREWARD, staticWeiMianZhanJiFenVo->id);
}

void WeiMianZhanChallengeRewardBar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardBar::ShowView, this);
  if (!staticWeiMianZhanJiFenVo) return;
  const StaticWeiMianZhanJiFenVo& row = *staticWeiMianZhanJiFenVo;
  // One icon name yields two sprites: with icon "tier" and sLevel 2, the emblem is "tier_0" and
  // the tier's name "tier_2".
  ArenaParts::SetSprite(imgIcon, row.icon + "_0", false);
  ArenaParts::SetSprite(txtDuanWei, row.icon + "_" + std::to_string(row.sLevel), false);
  SetText(txtJiFen, std::to_string(row.startJiFen));
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  DropVo::InitDropItemList(row.duanweiReward, cells);
  const WeiMianZhanModel* model = Model();
  const bool claimed = Claimed(row.id);
  // The season's highest points count, not the current ones, so a later loss does not take a
  // reached tier away. The bound itself is enough: with startJiFen 1000, a maximum of 1000 shows
  // the button and 999 the unfinished mark. Claimed takes precedence over reached, which leaves
  // exactly one of the three conditions below true.
  const bool reached = !claimed && model && model->saijiMaxJiFen >= row.startJiFen;
  ShowObject(objYiLingQu, claimed);
  ShowObject(objWeiWanCheng, !claimed && !reached);
  ShowObject(btnLingQu, reached);
}

Prefab::Node WeiMianZhanChallengeRewardPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanChallengeRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanChallengeRewardPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanChallengeRewardPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(300, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("scrollView")
              .At(0, -20)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 680, 1000});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

// A negative result puts the first row ahead. Claim state is compared before points, so claimed
// rows at 0 and 1000 and an unclaimed one at 500 come out as 0, 1000, 500.
int32_t WeiMianZhanChallengeRewardPanel::Sort(const StaticWeiMianZhanJiFenVo& first,
                                              const StaticWeiMianZhanJiFenVo& second) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::Sort, first, second);
  const bool a = Claimed(first.id);
  const bool b = Claimed(second.id);
  if (a && !b) return -1;
  if (!a && b) return 1;
  if (first.startJiFen < second.startJiFen) return -1;
  if (first.startJiFen > second.startJiFen) return 1;
  return 0;
}

void WeiMianZhanChallengeRewardPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::Start, this);
  BasePanel::Start();
  ShowView();
  Listen(true);
}

void WeiMianZhanChallengeRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

// Acts only on a change of state, so the redraw is not registered twice. Both branches use a
// callback made from the same object and method, so the removal names the listener that was added.
void WeiMianZhanChallengeRewardPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  const auto hook = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_DATA, hook);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_DATA, hook);
}

void WeiMianZhanChallengeRewardPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeRewardPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanJiFenPool* pool = tables ? tables->staticWeiMianZhanJiFenPool.get() : nullptr;
  if (!list || !pool) return;
  std::vector<const StaticWeiMianZhanJiFenVo*> rows;
  for (const StaticWeiMianZhanJiFenVo& row : pool->datapool) rows.push_back(&row);
  // Rows that compare equal keep their table order, since the sort is stable.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return Sort(*a, *b) < 0; });
  const Ui::Panel* clip = list->panel.Get();
  // The scroll position is read before the old rows are removed and put back once the new ones are
  // in, so a refresh after a claim keeps the player's place. Without a clip panel the offset is
  // zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const StaticWeiMianZhanJiFenVo* row : rows) list->AddChild(B::kPrefabPath, Payload::Of(pool->Hold(row)));
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
