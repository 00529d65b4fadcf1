/*
 * Fills a scrolling list with one bar per map row and reports the id of the tapped one. ShowView
 * hands each bar its row together with a shared pick function; a tap travels from the bar's
 * BtnClick through that function to the panel's CallBack, which informs the opener and destroys
 * the panel. The opener's callBack is read at the moment of the tap, so it may be set after the
 * list has been built.
 */
#include "exploration/ui/progress/TanSuoHuiGuMapListPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using L = TanSuoHuiGuMapListPanel;
using LB = TanSuoHuiGuMapListBar;

}  // namespace

Prefab::Node TanSuoHuiGuMapListPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListPanel::Describe);
  using namespace Prefab;
  return Node("TanSuoHuiGuMapListPanel")
      .Add(Panel(0))
      .Add(Script<L>([](L& panel) {
        panel.panelIdString = "TanSuoHuiGuMapListPanel";
        panel.intPanelId = PANEL_ID::TanSuoHuiGuMapListPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 900)),
          Node("scrollView")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                // The clip region is 600 wide like the bars and 800 high, room for five bars of
                // 160 (800 / 160 = 5). A change to the bar size in TanSuoHuiGuMapListBar::Describe
                // should be matched here.
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 600, 800});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &L::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
          Node("btnClose").At(290, 420).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      });
}

void TanSuoHuiGuMapListPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void TanSuoHuiGuMapListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoHuiGuMapListPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListPanel::ShowView, this, obj);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Remove comes before the rows are added and Init after them. A missing table skips only the
  // adding, so Init still runs for the empty list.
  list->Remove();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  if (!pool) Engine::Debug::LogError("TanSuoHuiGuMapListPanel: no map table; the list is empty");
  Engine::Ref<L> self(this);
  // Each bar gets its own copy of this function, so it holds a tracked reference and does nothing
  // once the panel is gone.
  auto pick = [self](int32_t id) {
    if (L* panel = self.Get()) panel->CallBack(id);
  };
  if (pool)
    for (const StaticTanSuoMapVo* row : pool->GetStaticDataList(0))
      list->AddChild(LB::kPath, Payload::Of(TanSuoHuiGuMapListBarData{pool->Hold(row), pick}));
  list->Init();
}

void TanSuoHuiGuMapListPanel::CallBack(int32_t id) {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListPanel::CallBack, this, id);
  // The opener hears the id before the panel is destroyed, while callBack still exists. With no
  // callBack set, the tap just closes the panel.
  if (callBack) callBack(id);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoHuiGuMapListPanel);
}

Prefab::Node TanSuoHuiGuMapListBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::Describe);
  using namespace Prefab;
  return Node("TanSuoHuiGuMapListBar")
      .Add(Widget().Size(600, 160), &EndlessScrollBar::widget)
      .Add(BoxCollider({600, 160, 0}))
      .Add(Script<LB>())
      .Children({
          Node("imgMap").Add(Sprite().Size(580, 150), &LB::imgMap),
          Node("txtMapName").At(0, -50).Add(Label().Size(300, 40), &LB::txtMapName),
      });
}

void TanSuoHuiGuMapListBar::Start() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::Start, this);
  EndlessScrollBar::Start();
}

void TanSuoHuiGuMapListBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void TanSuoHuiGuMapListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<TanSuoHuiGuMapListBarData>();
  // Checked before any field is written, so a bar that gets unusable data keeps its former map and
  // callback together.
  if (!row || !row->staticTanSuoMapVo) {
    Engine::Debug::LogError("TanSuoHuiGuMapListBar: row data that is no map; the row is left as it was");
    return;
  }
  staticTanSuoMapVo = row->staticTanSuoMapVo;
  callback = row->callback;
  ShowView();
}

void TanSuoHuiGuMapListBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::ShowView, this);
  // No map has been stored until a Create succeeds, so there is nothing to draw before then.
  if (!staticTanSuoMapVo) return;
  if (Ui::Label* l = txtMapName.Get()) l->text = staticTanSuoMapVo->mapName;
  if (Ui::Sprite* s = imgMap.Get()) s->spriteName = staticTanSuoMapVo->fileName;
}

void TanSuoHuiGuMapListBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoHuiGuMapListBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // This ends in the panel's CallBack, which destroys the panel holding this bar, so it stays the
  // last statement.
  if (callback && staticTanSuoMapVo) callback(staticTanSuoMapVo->id);
}

}  // namespace Veyrun
