/*
 * Fills a scroll list with the ultimate boss's damage steps and marks which are earned. The
 * panel's ShowView reads the boss model once, packs each step into a ZJWXShowRewardRow payload and
 * adds it to the list; the bar's Create unpacks that payload into text, reward cell and state
 * mark. The bars never look at the model themselves, so a change in it shows only after ShowView
 * runs again.
 */
#include "features/pve/boss_ladders/ZJWXShowRewardPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ZJWXBossModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using B = ZJWXShowRewardBar;
using P = ZJWXShowRewardPanel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node ZJWXShowRewardBar::Describe() {
  VEYRUN_HOTFIX(&ZJWXShowRewardBar::Describe);
  using namespace Prefab;
  return Node("ZJWXShowRewardBar")
      .Add(Widget().Size(660, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("dropItem", &B::dropItem)
      .Children({
          Node("bg").Add(Sprite().Size(660, 120).Depth(2)),
          Node("txtDesc").At(-140, 0).Add(Label().Size(320, 30).FontSize(24).Depth(3), &B::txtDesc),
          DropItem::Describe("dropItem").At(100, 0),
          Node("groupWeiWanCheng").At(240, 0).Add(Sprite().Size(100, 30).Depth(3)).Bind(&B::groupWeiWanCheng),
          Node("groupYiWanCheng").At(240, 0).Add(Sprite().Size(100, 30).Depth(3)).Bind(&B::groupYiWanCheng),
      });
}

void ZJWXShowRewardBar::Start() {
  VEYRUN_HOTFIX(&ZJWXShowRewardBar::Start, this);
  EndlessScrollBar::Start();
}

void ZJWXShowRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZJWXShowRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ZJWXShowRewardRow* given = data.As<ZJWXShowRewardRow>();
  // A bar given the wrong payload clears its text and hides both marks, so nothing from an earlier
  // use stays visible there.
  if (!given) {
    Engine::Debug::LogError("ZJWXShowRewardBar: row data that is no damage step; the row is blank");
    SetText(txtDesc, "");
    ShowObject(groupWeiWanCheng, false);
    ShowObject(groupYiWanCheng, false);
    return;
  }
  // Copied into the bar, so the row does not depend on how long the payload lives.
  row = *given;
  // Steps count from 0 while the text counts in tens of percent: barIndex 3 gives 3 * 10 + 10 =
  // 40, and the last, 9, gives 100.
  SetText(txtDesc, "对BOSS造成" + std::to_string(row.barIndex * 10 + 10) + "%生命值伤害");
  // The cell takes its drop as text, type|0|amount; type 7 with amount 20 would be "7|0|20".
  if (DropItem* cell = dropItem.Get())
    cell->CreateString(std::to_string(row.rewType) + "|0|" + std::to_string(row.rewNum));
  // Exactly one mark shows. hadOk is true for a step still to be earned, so it turns on
  // groupWeiWanCheng and false turns on groupYiWanCheng.
  ShowObject(groupWeiWanCheng, row.hadOk);
  ShowObject(groupYiWanCheng, !row.hadOk);
}

void ZJWXShowRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZJWXShowRewardBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
}

Prefab::Node ZJWXShowRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ZJWXShowRewardPanel::Describe);
  using namespace Prefab;
  return Node("ZJWXShowRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZJWXShowRewardPanel";
        panel.intPanelId = PANEL_ID::ZJWXShowRewardPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 440).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 900)),
          EndlessListNode("scrollView", 680, 780),
      });
}

void ZJWXShowRewardPanel::Start() {
  VEYRUN_HOTFIX(&ZJWXShowRewardPanel::Start, this);
  BasePanel::Start();
  ShowView({});
}

// Rebuilds the whole list. Without a boss model or level row the steps still appear, with 0 coins,
// and without a model none counts as earned.
void ZJWXShowRewardPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZJWXShowRewardPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const ZJWXBossModel* model = ModelOf(&ModelSet::zJWXBossModel);
  const StaticZJWXBossVo* level = model ? model->staticZJWXBossVo.get() : nullptr;
  if (!level)
    Engine::Debug::LogError("ZJWXShowRewardPanel: the ultimate boss has no level row; every step shows 0 coins");
  const int32_t earned = model ? model->hadGetPfbRewardNum : 0;
  // Old rows go first; otherwise a second call would add ten more below them.
  list->Remove();
  for (int32_t i = 0; i < kSteps; ++i) {
    ZJWXShowRewardRow row;
    row.barIndex = i;
    row.rewType = ResourceType::DROP_WUXIANBI;
    row.rewNum = level ? level->zjwxBiRew : 0;
    // Steps are earned from the lowest up: with 3 earned, rows 0 to 2 get false and rows 3 to 9
    // get true.
    row.hadOk = i >= earned;
    list->AddChild(ZJWXShowRewardBar::kPrefabPath, Payload::Of(row));
  }
  // Called once all rows are added, so the list is set up with its full count.
  list->Init();
}

void ZJWXShowRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZJWXShowRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The event carries a Ref to this panel and goes out after the base class has done its own
  // teardown.
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
}

}  // namespace Veyrun
