/*
 * Gathers the buffs of both sides into one list of copies and shows those of a single camp. Create
 * merges the map's rows with the battle's ids looked up in the buff table, then ShowView filters
 * by camp and refills the scroll list. The full list stays in buffList, because BtnClick hands
 * both sides to the total panel.
 */
#include "exploration/ui/cards/TanSuoBuffPanel.h"

#include <string>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "exploration/ui/cards/TanSuoBuffBar.h"
#include "exploration/ui/cards/TanSuoBuffTotalPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

using P = TanSuoBuffPanel;

void TanSuoBuffPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // The handler holds a tracked reference and looks the panel up at each click, so a click after
  // the panel is gone does nothing.
  auto onClick = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* btn : {btnTotalSelf.Get(), btnTotalEnemy.Get()}) BindClick(btn, onClick);
}

void TanSuoBuffPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoBuffPanel::Create(const std::vector<const StaticBattleBuffVo*>& mapBuffList,
                             const std::vector<int32_t>& batBuffListId, int32_t camp_) {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::Create, this, mapBuffList, batBuffListId, camp_);
  buffList.clear();
  // Map rows are taken without a look at ifShowInUI, which is tested for battle ids alone; null
  // entries are skipped silently. Nothing removes duplicates: a buff that is both in the map list
  // and among the ids appears twice.
  for (const StaticBattleBuffVo* row : mapBuffList)
    if (row) buffList.push_back(*row);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Without the tables every battle id is logged and dropped, while the map's rows are still
  // listed.
  const StaticBattleBuffPool* pool = tables ? tables->staticBattleBuffPool.get() : nullptr;
  for (int32_t id : batBuffListId) {
    const StaticBattleBuffVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
    if (!row)
      Engine::Debug::LogError("TanSuoBuffPanel: battle buff " + std::to_string(id) + " has no row; not listed");
    else if (row->ifShowInUI)
      buffList.push_back(*row);
  }
  camp = camp_;
  ShowView();
}

void TanSuoBuffPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::ShowView, this);
  ShowObject(groupSelf, camp == 1);
  ShowObject(groupEnemy, camp == 2);
  // These pointers lead into buffList, which must not change until the rows are added. Rows of the
  // other camp are left out here but stay in buffList.
  std::vector<const StaticBattleBuffVo*> shown;
  for (const StaticBattleBuffVo& row : buffList)
    if (row.camp == camp) shown.push_back(&row);
  // Set before the list is looked up, so the note is right even when there is no scroll view.
  ShowObject(objNoBuff, shown.empty());
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  Ui::Panel* clip = list->panel.Get();
  // The scroll position is read before Remove empties the list and is put back after the last row
  // is added; MoveToOffset needs the new rows in place.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const StaticBattleBuffVo* row : shown) list->AddChild(TanSuoBuffBar::BarPath(camp), Payload::Of(*row));
  list->MoveToOffset(offset);
}

void TanSuoBuffPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::BtnClick, this, btn);
  // The null test also matters for the comparison: a null click would otherwise match a button
  // whose own reference is empty.
  if (!btn || (btn != btnTotalSelf.Get() && btn != btnTotalEnemy.Get())) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("TanSuoBuffPanel: no panel manager; the buff total panel does not open");
    return;
  }
  // The callback owns a copy of the rows and does not touch this panel, so the total panel is
  // filled even if this one closes before the other is created.
  ui->CreateAsync(PANEL_ID::TanSuoBuffTotalPanel, [rows = buffList](Engine::GameObject* go) {
    if (auto* total = go ? go->GetComponent<TanSuoBuffTotalPanel>() : nullptr)
      total->Create(rows);
    else
      Engine::Debug::LogError("TanSuoBuffPanel: screen 121 holds no buff total panel");
  });
}

Prefab::Node TanSuoBuffPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBuffPanel::Describe);
  using namespace Prefab;
  return Node("TanSuoBuffPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoBuffPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(680, 600)),
          Node("BtnClose1").At(310, 270).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("groupSelf").At(0, 260).Add(Sprite().Size(300, 50)).Bind(&P::groupSelf),
          Node("groupEnemy").At(0, 260).Add(Sprite().Size(300, 50)).Bind(&P::groupEnemy),
          Node("objNoBuff").Add(Sprite().Size(400, 50)).Bind(&P::objNoBuff),
          Node("btnTotalSelf").At(-150, -260).Add(Sprite().Size(200, 60)).Add(Button()).Bind(&P::btnTotalSelf),
          Node("btnTotalEnemy").At(150, -260).Add(Sprite().Size(200, 60)).Add(Button()).Bind(&P::btnTotalEnemy),
          Node("scrollView")
              .At(0, 220)
              .Add(Script<Ui::Panel>([](Ui::Panel& clip) {
                // The clip area is 600 wide, the same as a row, and 440 high, which is four rows
                // of 110.
                clip.SetAuthoredDepth(1);
                clip.clipping = Ui::Panel::Clipping::SoftClip;
                clip.SetBaseClipRegion({0, 0, 600, 440});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

}  // namespace Veyrun
