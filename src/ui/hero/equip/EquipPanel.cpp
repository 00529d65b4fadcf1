/*
 * Lays out the equipment panel and fills it from one hero. Create stores the hero and runs
 * ShowView, and a hero list event runs ShowView again for as long as the panel is subscribed. Each
 * pass hands the hero to the part items first, because both the centring and the attribute sum
 * read the table row that each item has picked for itself. The attribute rows below are then
 * removed and built anew from that sum.
 */
#include "ui/hero/equip/EquipPanel.h"

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPrefabs.h"

namespace Veyrun {
namespace {

using P = EquipPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
};

}  // namespace

Prefab::Node EquipPanel::Describe() {
  VEYRUN_HOTFIX(&EquipPanel::Describe);
  using namespace Prefab;
  Node root = Node("EquipPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "EquipPanel";
                    panel.intPanelId = PANEL_ID::EquipPanel;
                  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("fitWidget")
          .At(0, 120)
          .Add(Prefab::Widget().Size(700, 640), &P::fitWidget)
          .Children({
              EquipInfoItem::Describe("equipInfoItem0", 1),
              EquipInfoItem::Describe("equipInfoItem1", 2),
              EquipInfoItem::Describe("equipInfoItem2", 3),
          }),
      Node("scrollView")
          .At(0, -360)
          .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
            panel.SetAuthoredDepth(1);
            panel.clipping = Ui::Panel::Clipping::SoftClip;
            panel.SetBaseClipRegion({0, 0, 640, 200});
          }))
          .Add(ScrollView())
          .Add(Script<EndlessScrollView>(), &P::scrollView)
          .Children({Node("Content").At(0, 100).Bind(&EndlessScrollView::dragObject)}),
  });
  // The binding order fixes the list order: parts 1, 2 and 3 land at indices 0, 1 and 2.
  for (int i = 0; i < 3; ++i) root.BindAt("fitWidget/equipInfoItem" + std::to_string(i), &P::equipInfoItemLst);
  return root;
}

void EquipPanel::Start() {
  VEYRUN_HOTFIX(&EquipPanel::Start, this);
  // The base start step is left out: this screen is never marked as started.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  // The flag pairs subscribing with unsubscribing: a repeated Start adds no second handler, and
  // OnDestroy without a Start removes none.
  subscribed_ = true;
}

void EquipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EquipPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void EquipPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&EquipPanel::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  ShowView({});
}

// Reads the rows the items hold at this moment, so the items must have gone through Create for the
// current hero first. An item without a row adds nothing to the sum.
std::vector<AttributeVo> EquipPanel::SumAtts() const {
  VEYRUN_HOTFIX(&EquipPanel::SumAtts, this);
  std::vector<AttributeVo> taken;
  for (const Engine::Ref<EquipInfoItem>& ref : equipInfoItemLst) {
    const EquipInfoItem* item = ref.Get();
    const StaticEquipVo* row = item ? item->staticEquipVo : nullptr;
    if (!row) continue;
    // An attribute counts once the row's level reaches its open level: with open levels 0, 10 and
    // 20, a row at level 10 gives the first two. An attribute with no matching open level is
    // skipped, which also keeps the index inside both lists.
    for (size_t b = 0; b < row->atts.size(); ++b)
      if (b < row->attOpenLevels.size() && row->attOpenLevels[b] <= row->level) taken.push_back(row->atts[b]);
  }
  return HeroShuXingTool::CombineAtts(taken);
}

void EquipPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&EquipPanel::ShowView, this, unused);
  UITool::Widgets row;
  for (const Engine::Ref<EquipInfoItem>& ref : equipInfoItemLst) {
    EquipInfoItem* item = ref.Get();
    if (!item) continue;
    item->Create(heroVo);
    // An item without a row takes no space in the centred line.
    if (item->staticEquipVo)
      if (Ui::Widget* w = item->widget.Get()) row.push_back(w);
  }
  if (Ui::Widget* box = fitWidget.Get()) UITool::SetWidgetCenter(box, row, true, 0);
  const std::vector<AttributeVo> sum = SumAtts();
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the rows are removed and given back after the new ones are added, so a redraw
  // keeps the player's scroll position.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Five attributes give three rows: 0 with 1, 2 with 3, and 4 with an empty second slot.
  for (size_t i = 0; i < sum.size(); i += 2) {
    ShuXingPair pair{sum[i], std::nullopt};
    if (i + 1 < sum.size()) pair[1] = sum[i + 1];
    list->AddChild(CommonShuXingBar::kPrefabPath, Payload::Of(pair));
  }
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
