/*
 * Builds a scrolling list of rank rewards for one abyss level row and the bar that draws each
 * entry. Create stores the level row id and calls ShowView, which empties the list and adds one
 * child per reward row found for that id. A row travels as a raw pointer in a Payload; the bar's
 * Create unpacks it, and its ShowView writes the rank and the drops. The Describe methods lay out
 * both prefabs and bind the widgets that the ShowView methods read.
 */
#include "features/pve/abyss/ShenYuanRewardInfoPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = ShenYuanRewardInfoPanel;
using B = ShenYuanRewardInfoBar;

}  // namespace

Prefab::Node ShenYuanRewardInfoBar::Describe() {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoBar::Describe);
  using namespace Prefab;
  Node rewards = Node("dropItems").At(-60, 0);
  std::vector<Node> slots;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 120.0f, 0));
    // Cell i sits at x = 120 * i inside a parent at -60, so the four cells land at -60, 60, 180
    // and 300 in the bar.
    rewards.BindAt(name, &B::dropItems);
  }
  rewards.Children(std::move(slots));
  return Node("ShenYuanRewardInfoBar")
      .Add(Widget().Size(640, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("txtRank").At(-230, 0).Add(Label().Size(140, 30).Depth(3), &B::txtRank),
          std::move(rewards),
      });
}

void ShenYuanRewardInfoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload holds the pointer itself, so As yields a pointer to that pointer. The type must
  // match what the panel's ShowView packs with Payload::Of.
  const auto* row = data.As<const StaticShenYuanRewardVo*>();
  staticShenYuanRewardVo = row ? *row : nullptr;
  ShowView();
}

void ShenYuanRewardInfoBar::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoBar::ShowView, this);
  const StaticShenYuanRewardVo* row = staticShenYuanRewardVo;
  if (Ui::Label* label = txtRank.Get()) label->text = row ? "第" + std::to_string(row->rank) + "名" : "";
  std::vector<IDropItem*> cells;
  // Unbound cells are pushed as null rather than skipped, so the position of a cell in the list
  // stays its slot number.
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  // A null row still passes an empty drop list, so the cells are handled the same way instead of
  // keeping what they showed before.
  DropVo::InitDropItemList(row ? row->reward : std::vector<DropVo>{}, cells);
}

Prefab::Node ShenYuanRewardInfoPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoPanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanRewardInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanRewardInfoPanel";
        panel.intPanelId = PANEL_ID::ShenYuanRewardInfoPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 460).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 1000)),
          EndlessListNode("scrollView", 660, 860),
      });
}

void ShenYuanRewardInfoPanel::Create(int32_t levelRow) {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoPanel::Create, this, levelRow);
  id = levelRow;
  ShowView({});
}

void ShenYuanRewardInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanRewardInfoPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the list is emptied, so that a redraw can put the player back at the same scroll
  // position; zero when there is no clip panel.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  const StaticDataPool* tables = StaticDataPool::instance;
  // Without the reward table the list simply stays empty.
  if (tables && tables->staticShenYuanRewardPool)
    for (const StaticShenYuanRewardVo* row : tables->staticShenYuanRewardPool->GetStaticDataVo(id))
      list->AddChild(B::kPrefabPath, Payload::Of(row));
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
