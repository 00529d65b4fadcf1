/*
 * Lists a window of damage tiers, each row filled from the tier table and the boss model. The
 * panel's Start calls its ShowView, which collects the tier ids, lets ChooseTiers pick the indexes
 * and adds one bar per index with the table row as payload. Each bar copies its row in Create and
 * then reads the model itself for the player's damage and the rewarded ids. Panel and bars thus
 * depend on the same model, the panel for which tiers appear and the bars for how they look.
 */
#include "features/pve/two_faced_boss/ShuangMianShowRewardPanel.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using B = ShuangMianShowRewardBar;
using P = ShuangMianShowRewardPanel;

bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node ShuangMianShowRewardBar::Describe() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardBar::Describe);
  using namespace Prefab;
  Node cells = Node("dropItem").At(60, -20);
  std::vector<Node> slots;
  // Cell i sits at x = i * 100 inside the holder, so the four cells run from 0 to 300.
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 100.0f, 0));
    cells.BindAt(name, &B::dropItem);
  }
  cells.Children(std::move(slots));
  return Node("ShuangMianShowRewardBar")
      .Add(Widget().Size(660, 150), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 140).Depth(2)),
          Node("txtDesc").At(-160, 40).Add(Label().Size(300, 30).FontSize(24).Depth(3), &B::txtDesc),
          Node("txtDamage").At(-160, 0).Add(Label().Size(300, 30).FontSize(22).Depth(3), &B::txtDamage),
          std::move(cells),
          Node("groupWeiWanCheng").At(-160, -40).Add(Sprite().Size(100, 30).Depth(3)).Bind(&B::groupWeiWanCheng),
          Node("groupYiWanCheng").At(-160, -40).Add(Sprite().Size(100, 30).Depth(3)).Bind(&B::groupYiWanCheng),
      });
}

void ShuangMianShowRewardBar::Start() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardBar::Start, this);
  EndlessScrollBar::Start();
}

void ShuangMianShowRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShuangMianShowRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  if (const StaticShuangMianBossDamageVo* row = data.As<StaticShuangMianBossDamageVo>()) {
    // A copy, so the bar does not depend on how long the payload lives.
    staticShuangMianBossDamageVo = *row;
  } else {
    Engine::Debug::LogError("ShuangMianShowRewardBar: row data that is no damage tier; the row is blank");
    // Without the reset, a bar that held a tier before would go on showing it.
    staticShuangMianBossDamageVo.reset();
  }
  ShowView();
}

void ShuangMianShowRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShuangMianShowRewardBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
}

void ShuangMianShowRewardBar::ShowView() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardBar::ShowView, this);
  std::vector<IDropItem*> cells;
  // A reference that gives null is still pushed, so the cells after it keep their position in the
  // list.
  for (const auto& cell : dropItem) cells.push_back(cell.Get());
  const ShuangMianBossModel* model = ModelOf(&ModelSet::shuangMianBossModel);
  // With no tier or no model, the texts, both state marks and the reward list are all cleared, so
  // nothing of an earlier tier stays on the row.
  if (!staticShuangMianBossDamageVo || !model) {
    SetText(txtDesc, "");
    SetText(txtDamage, "");
    ShowObject(groupWeiWanCheng, false);
    ShowObject(groupYiWanCheng, false);
    DropVo::InitDropItemList({}, cells);
    return;
  }
  const StaticShuangMianBossDamageVo& tier = *staticShuangMianBossDamageVo;
  const std::string tierText = AITool::ZipNumber2(tier.damage);
  SetText(txtDesc, "对boss造成" + tierText + "伤害");
  // The face by the day as the tiers count it: below day 4 the physical face, day 0 included.
  const int64_t faceDamage = model->day < 4 ? model->nowBossDamage : model->nowBossDamage2;
  // The player's damage is written out in full, while the tier's uses the same ZipNumber2 text as
  // the description above it.
  SetText(txtDamage, std::to_string(faceDamage) + "/" + tierText);
  // The state follows the rewarded ids and not the two damage numbers: a tier whose damage is
  // reached but whose id is not listed still shows as open.
  const bool rewarded = Has(model->rewardIds, tier.id);
  ShowObject(groupWeiWanCheng, !rewarded);
  ShowObject(groupYiWanCheng, rewarded);
  DropVo::InitDropItemList(tier.dailyRewards, cells);
}

Prefab::Node ShuangMianShowRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardPanel::Describe);
  using namespace Prefab;
  return Node("ShuangMianShowRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShuangMianShowRewardPanel";
        panel.intPanelId = PANEL_ID::ShuangMianShowRewardPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 440).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 900)),
          EndlessListNode("scrollView", 680, 780),
      });
}

void ShuangMianShowRewardPanel::Start() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardPanel::Start, this);
  BasePanel::Start();
  ShowView({});
}

void ShuangMianShowRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShuangMianShowRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// Finds the first id missing from rewardIds, steps one back from it and takes kShown indexes from
// there. With 8 tiers and the first 3 rewarded, the first open index is 3, start is 2 and the
// result is 2 to 6. When no id is missing, start keeps its initial 0.
std::vector<size_t> ShuangMianShowRewardPanel::ChooseTiers(const std::vector<int32_t>& tierIds,
                                                           const std::vector<int32_t>& rewardIds) {
  VEYRUN_HOTFIX(&ShuangMianShowRewardPanel::ChooseTiers, tierIds, rewardIds);
  // Signed on purpose: start can drop below zero further down, where an unsigned value would wrap.
  const int64_t n = static_cast<int64_t>(tierIds.size());
  int64_t start = 0;
  for (int64_t k = 0; k < n; ++k) {
    if (Has(rewardIds, tierIds[static_cast<size_t>(k)])) continue;
    start = k >= 1 ? k - 1 : 0;
    break;
  }
  // Pulls the window back when it runs past the end. With 8 tiers and 6 rewarded, start is 5 and 5
  // + 5 exceeds 8, so it becomes 3 and the result is 3 to 7. With only 3 tiers it becomes -2, and
  // the bounds test in the loop below keeps 0 to 2.
  if (start + static_cast<int64_t>(kShown) > n) start = n - static_cast<int64_t>(kShown);
  std::vector<size_t> chosen;
  for (int64_t i = start; i < start + static_cast<int64_t>(kShown); ++i)
    if (i >= 0 && i < n) chosen.push_back(static_cast<size_t>(i));
  return chosen;
}

void ShuangMianShowRewardPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShuangMianShowRewardPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShuangMianBossDamagePool* pool = tables ? tables->staticShuangMianBossDamagePool.get() : nullptr;
  if (!list) return;
  const ShuangMianBossModel* model = ModelOf(&ModelSet::shuangMianBossModel);
  // Filled in table order, so an index into ids is also an index into the pool's rows.
  std::vector<int32_t> ids;
  if (pool)
    for (const StaticShuangMianBossDamageVo& row : pool->datapool) ids.push_back(row.id);
  if (!pool) Engine::Debug::LogError("ShuangMianShowRewardPanel: no damage tier table; the list is empty");
  const Ui::Panel* clip = list->panel.Get();
  // Read before the list is emptied and set again after it is refilled, so a refresh keeps the
  // scroll position. Without a clip panel the default vector is used.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // A missing pool leaves ids empty, ChooseTiers then returns nothing and the body that reads pool
  // is not entered. A missing model counts as no tier rewarded, which lists the first tiers.
  for (size_t index : ChooseTiers(ids, model ? model->rewardIds : std::vector<int32_t>{}))
    list->AddChild(ShuangMianShowRewardBar::kPrefabPath, Payload::Of(pool->datapool[index]));
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
