/*
 * Lays out a level picker and drives its two kinds of cells: list rows for level templates and
 * grid cells for enemies. A row takes its template and callback in Create and passes the template
 * id back on a click. A grid cell is placed and emptied by Create, then filled by ShowView, and
 * its click opens the attribute panel with a copy of its entry. Both bind their click in Start and
 * test their data at click time, so an empty one ignores it.
 */
#include "ui/battle/dev/CeShiPVESelectPanel.h"

#if VEYRUN_DEV_TOOLS

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/dev/CeShiEnemySXPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

// ---------------------------------------------------------------------------------------------
// CeShiPVESelectPanel

Prefab::Node CeShiPVESelectPanel::Describe() {
  VEYRUN_HOTFIX(&CeShiPVESelectPanel::Describe);
  using namespace Prefab;
  using P = CeShiPVESelectPanel;
  Node types = Node("selectGroupType").At(0, 420).Add(Script<SelectGroup>(), &P::selectGroupType);
  // Button 0 lies at x -60 and button 1 at 60; at 110 wide they leave a gap of 10. The index is
  // captured by value because the initialiser may run after the loop variable is gone.
  for (int i = 0; i < 2; ++i)
    types.Children({Node("btn" + std::to_string(i))
                        .At(-60.0f + 120.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(110, 50))
                        .Add(Button())
                        .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)});
  return Node("CeShiPVESelectPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CeShiPVESelectPanel";
        panel.intPanelId = PANEL_ID::CeShiPVESelectPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(700, 1000)),
          Node("txtShowNowGuanKaID").At(0, 470).Add(Label().Size(600, 30), &P::txtShowNowGuanKaID),
          std::move(types),
          Node("BtnClose").At(320, 470).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("scrollView")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, -40, 660, 840});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").At(0, 380).Bind(&EndlessScrollView::dragObject)}),
      });
}

void CeShiPVESelectPanel::Awake() {
  VEYRUN_HOTFIX(&CeShiPVESelectPanel::Awake, this);
  BasePanel::Awake();
}

// No handler joins the type group: the picker stays as it opened.
void CeShiPVESelectPanel::Start() { VEYRUN_HOTFIX(&CeShiPVESelectPanel::Start, this); }

void CeShiPVESelectPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiPVESelectPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void CeShiPVESelectPanel::OnSelectType(int32_t index) {
  VEYRUN_HOTFIX(&CeShiPVESelectPanel::OnSelectType, this, index);
  nowType = index;
  ShowView();
}

void CeShiPVESelectPanel::ShowView() { VEYRUN_HOTFIX(&CeShiPVESelectPanel::ShowView, this); }

void CeShiPVESelectPanel::ClickHeroCell(const Payload& object) {
  VEYRUN_HOTFIX(&CeShiPVESelectPanel::ClickHeroCell, this, object);
}

// ---------------------------------------------------------------------------------------------
// CeShiPVEHeroBar

Prefab::Node CeShiPVEHeroBar::Describe() {
  VEYRUN_HOTFIX(&CeShiPVEHeroBar::Describe);
  using namespace Prefab;
  using B = CeShiPVEHeroBar;
  // The collider covers the same 640 by 90 as the widget and sits on the root object, the one that
  // Start binds and BarBtnClick compares with.
  return Node("CeShiPVEHeroBar")
      .Add(Widget().Size(640, 90), &EndlessScrollBar::widget)
      .Add(BoxCollider({640, 90, 0}))
      .Add(Script<B>())
      .Children({
          Node("txtName").At(0, 20).Add(Label().Size(620, 30), &B::txtName),
          Node("txtDesc").At(0, -20).Add(Label().Size(620, 30), &B::txtDesc),
      });
}

void CeShiPVEHeroBar::Start() {
  VEYRUN_HOTFIX(&CeShiPVEHeroBar::Start, this);
  // The click handler can outlive the row, so it holds a tracked reference and does nothing once
  // the row is gone.
  Engine::Ref<CeShiPVEHeroBar> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (CeShiPVEHeroBar* bar = self.Get()) bar->BarBtnClick(clicked);
  });
}

void CeShiPVEHeroBar::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiPVEHeroBar::OnDestroy, this);
  // Releases what the callback has captured; BarBtnClick then finds it empty and returns.
  callBack = {};
}

void CeShiPVEHeroBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&CeShiPVEHeroBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const CeShiPVERow* row = data.As<CeShiPVERow>();
  if (!row) Engine::Debug::LogError("CeShiPVEHeroBar: row data that is no level row; the row is empty");
  // A wrong payload and a valid row without a template both leave no template held. Both fields
  // are overwritten on each call, since a row filled again would otherwise still react with its
  // old template or callback.
  guanKaVo = row ? row->guanKaVo : std::nullopt;
  callBack = row ? row->callBack : CallBackFunctionWithObject{};
  Ui::Label* name = txtName.Get();
  Ui::Label* desc = txtDesc.Get();
  if (!guanKaVo) {
    if (name) name->text.clear();
    if (desc) desc->text.clear();
    return;
  }
  // The template has no name of its own: the caption stands alone.
  if (name) name->text = "关卡id: " + std::to_string(guanKaVo->tempLateId) + "  关卡名称: ";
  // The coefficient goes through NumberFormat::General because std::to_string writes a
  // floating-point value with six decimals, 1.5 as "1.500000".
  if (desc)
    desc->text = "碾压等级: " + std::to_string(guanKaVo->nianYaLv) + " 碾压系数: " +
                 NumberFormat::General(guanKaVo->nianYaXiShu) + " 战斗力: " + std::to_string(guanKaVo->zhanli);
}

void CeShiPVEHeroBar::BarBtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CeShiPVEHeroBar::BarBtnClick, this, button);
  // A row with a template but no callback still shows its text and does not react to clicks.
  if (button != gameObject() || !guanKaVo || !callBack) return;
  callBack(Payload(guanKaVo->tempLateId));
}

// ---------------------------------------------------------------------------------------------
// CeShiPveItem

Prefab::Node CeShiPveItem::Describe() {
  VEYRUN_HOTFIX(&CeShiPveItem::Describe);
  using namespace Prefab;
  using I = CeShiPveItem;
  return Node("CeShiPveItem")
      .Add(Widget().Size(96, 96))
      .Add(BoxCollider({96, 96, 0}))
      .Add(Script<I>())
      .Children({
          Node("imgIcon").Add(Texture().Size(90, 90), &I::imgIcon),
          Node("txtHeroName").At(0, -40).Add(Label().Size(96, 24), &I::txtHeroName),
      });
}

void CeShiPveItem::Start() {
  VEYRUN_HOTFIX(&CeShiPveItem::Start, this);
  Engine::Ref<CeShiPveItem> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (CeShiPveItem* item = self.Get()) item->BtnClick(clicked);
  });
}

// Cells are numbered along x first: the remainder gives the column and the quotient the row, 100
// apart from (-200, -300). Cell 0 lies at that corner and cell kGridWidth at (-200, -200). The
// division must stay in integers, before the cast, or cells of one row would climb in y. At 96
// square, neighbours keep a gap of 4.
void CeShiPveItem::Create(int32_t cell) {
  VEYRUN_HOTFIX(&CeShiPveItem::Create, this, cell);
  posId = cell;
  const float x = static_cast<float>(cell % EnemyBuZhenVo::kGridWidth) * 100 - 200;
  const float y = static_cast<float>(cell / EnemyBuZhenVo::kGridWidth) * 100 - 300;
  transform()->SetLocalPosition({x, y, 0});
  ShowView(nullptr);
}

void CeShiPveItem::ShowView(const EnemyBuZhenVo* entry) {
  VEYRUN_HOTFIX(&CeShiPveItem::ShowView, this, entry);
  const StaticDataPool* store = StaticDataPool::instance;
  // Null without an entry, a store or a pool, or when the lookup finds no such enemy. These cases
  // look the same on screen; they differ in whether an entry is held.
  const StaticEnemyShuXingVo* row = entry && store && store->staticEnemyShuXingPool
                                        ? store->staticEnemyShuXingPool->GetStaticDataVo(entry->enemyHeroId)
                                        : nullptr;
  // Held as a copy, so the caller's entry need not outlive this call.
  if (entry)
    enemybzVo = *entry;
  else
    enemybzVo.reset();
  // BtnClick tests for the -1, so an entry whose enemy has no row is held but cannot be opened.
  nowTemplateID = row ? row->id : -1;
  if (Ui::Label* name = txtHeroName.Get()) name->text = row ? row->name : "";
  assets_.NewShow();
  // Switching the icon object off keeps a picture from an earlier entry from staying visible on an
  // empty cell.
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(row != nullptr);
  if (row) assets_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(row->icon), imgIcon);
}

void CeShiPveItem::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CeShiPveItem::BtnClick, this, btn);
  if (btn != gameObject() || !enemybzVo || nowTemplateID < 0) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel is created asynchronously, so the cell may show another entry or be destroyed before
  // this function runs. The captured copy keeps the entry that was clicked.
  ui->CreateAsync(PANEL_ID::CeShiEnemySXPanel, [entry = *enemybzVo](Engine::GameObject* panel) {
    if (auto* view = panel ? panel->GetComponent<CeShiEnemySXPanel>() : nullptr) view->Create(entry);
  });
}

}  // namespace Veyrun

#endif
