/*
 * Lists the owned heroes five to a row and lets the player choose the one that is stored for
 * display. Awake loads the stored choice into the static nowIndex, Start sets up the filters, and
 * ShowView turns Rows() into bars for the scroll list. Each bar passes its heroes and the panel's
 * redraw callback on to its cells. A confirmed tap travels back the other way: the cell's callback
 * stores the index, updates nowIndex and calls redraw, which rebuilds the list so that the
 * selection mark moves.
 */
#include "ui/battle/result/BattleMVPSettingPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SortTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"

namespace Veyrun {
namespace {

constexpr const char* kDoneTip = "修改成功";
// Distance between the centres of neighbouring cells. The cells' colliders are 120 wide, so a gap
// of 10 keeps their tap areas from overlapping.
constexpr float kCellPitch = 130;

}  // namespace

// Shared by the panel and all cells: a cell compares its hero's index with this to decide whether
// it carries the selection mark and whether a tap on it does anything.
int32_t BattleMVPSettingPanel::nowIndex = -1;

// ---------------------------------------------------------------------------------------------
// BattleMVPSettingCell

void BattleMVPSettingCell::Start() {
  VEYRUN_HOTFIX(&BattleMVPSettingCell::Start, this);
  // The handler keeps a Ref and looks the cell up at click time, because rebuilding the list can
  // remove the cell while the handler still exists.
  Engine::Ref<BattleMVPSettingCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (BattleMVPSettingCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void BattleMVPSettingCell::Create(std::shared_ptr<HeroVo> hero, std::function<void()> redraw) {
  VEYRUN_HOTFIX(&BattleMVPSettingCell::Create, this, hero, redraw);
  heroVo = std::move(hero);
  onFinish = std::move(redraw);
  ShowView();
}

// Draws one of three states: an empty slot hides everything, the actual-MVP entry (index -1) shows
// objDefault instead of a portrait, and an owned hero shows its portrait. Each branch sets all
// three objects, so nothing from an earlier hero stays visible.
void BattleMVPSettingCell::ShowView() {
  VEYRUN_HOTFIX(&BattleMVPSettingCell::ShowView, this);
  HeroIcon* icon = heroIcon.Get();
  if (!heroVo) {
    ShowObject(objDefault, false);
    ShowObject(objNowSelect, false);
    if (icon) icon->gameObject()->SetActive(false);
    return;
  }
  const bool actualMvp = heroVo->index == -1;
  ShowObject(objDefault, actualMvp);
  if (icon) {
    icon->gameObject()->SetActive(!actualMvp);
    if (!actualMvp) icon->Create(heroVo.get());
  }
  ShowObject(objNowSelect, heroVo->index == BattleMVPSettingPanel::nowIndex);
}

// Ignores empty slots and the hero already chosen, so the question appears only when confirming
// would change the choice. Nothing is stored here; that waits for the OK callback.
void BattleMVPSettingCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&BattleMVPSettingCell::BtnClick, this, clicked);
  if (clicked != gameObject() || !heroVo || heroVo->index == BattleMVPSettingPanel::nowIndex) return;
  const int32_t index = heroVo->index;
  // The actual-MVP entry is a bare HeroVo with only its index set, so its name comes from the
  // constant and not from a hero table row.
  std::string name = kActualMvpName;
  if (index != -1) {
    const StaticHeroVo* row = heroVo->staticHeroVo();
    name = row ? row->name : "";
  }
  ConfirmRequest request;
  request.desc = "将展示伙伴改为" + name + "，是否确定修改。";
  // The choice is stored even when the list has gone by the time the player confirms.
  request.OK = CallBackFunctionWithObject::Named(nullptr, "BattleMVPSettingCell.OK", [index, redraw = onFinish](const Payload&) {
    // Both the store and nowIndex must be updated before redraw runs, since the rebuilt cells read
    // nowIndex to place the mark. The index and redraw are captured by value, so the callback
    // never touches the cell.
    BattleMVPSetting::Store(index);
    BattleMVPSettingPanel::nowIndex = index;
    UIManagerSeam::Get().CreateTipsPanel(kDoneTip);
    if (redraw) redraw();
  });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

// ---------------------------------------------------------------------------------------------
// BattleMVPSettingBar

Prefab::Node BattleMVPSettingBar::Describe() {
  VEYRUN_HOTFIX(&BattleMVPSettingBar::Describe);
  using namespace Prefab;
  using C = BattleMVPSettingCell;
  Node row = Node("BattleMVPSettingBar").Add(Widget().Size(660, 130), &EndlessScrollBar::widget).Add(Script<BattleMVPSettingBar>());
  // The middle cell sits at 0: with five per row, i - 2 gives x positions -260, -130, 0, 130 and
  // 260. The cells are bound in this order, which is the order Create fills them in.
  for (int i = 0; i < BattleMVPSettingRow::kPerRow; ++i)
    row.Children({Node("cell" + std::to_string(i))
                      .At(kCellPitch * static_cast<float>(i - BattleMVPSettingRow::kPerRow / 2), 0)
                      .Add(Script<C>(), &BattleMVPSettingBar::cells)
                      .Add(BoxCollider({120, 120, 0}))
                      .Children({
                          BattleResultParts::HeroIconNode("heroIcon", &C::heroIcon),
                          Node("objDefault").Add(Sprite().Size(110, 110)).Bind(&C::objDefault).Children({
                              Node("Label").Add(Label("MVP")),
                          }),
                          Node("objNowSelect").At(40, -40).Add(Sprite().Size(30, 30)).Bind(&C::objNowSelect),
                      })});
  return row;
}

void BattleMVPSettingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&BattleMVPSettingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const BattleMVPSettingRow* row = data.As<BattleMVPSettingRow>();
  if (!row) Engine::Debug::LogError("BattleMVPSettingBar: row data that is no row of heroes; the row is empty");
  // Every cell is given a value, null included, so that the unused cells of a short row hide
  // themselves.
  for (size_t k = 0; k < cells.size(); ++k)
    if (BattleMVPSettingCell* cell = cells[k].Get())
      cell->Create(row && k < row->heroes.size() ? row->heroes[k] : nullptr, row ? row->onFinish : nullptr);
}

// ---------------------------------------------------------------------------------------------
// BattleMVPSettingPanel

Prefab::Node BattleMVPSettingPanel::Describe() {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::Describe);
  using namespace Prefab;
  using P = BattleMVPSettingPanel;
  return Node("BattleMVPSettingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleMVPSettingPanel";
        panel.intPanelId = PANEL_ID::BattleMVPSettingPanel;
      }))
      .Children({Node("bg").Add(Sprite().Size(720, 900))})
      .Children(HeroFilter::Describe<P>(-300, 380, 320))
      .Children({
          Node("scrollView")
              .At(0, -40)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 680, 640});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").At(0, 260).Bind(&EndlessScrollView::dragObject)}),
      });
}

// Reads the stored choice before Start draws the first cells, which depend on nowIndex.
void BattleMVPSettingPanel::Awake() {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::Awake, this);
  BasePanel::Awake();
  nowIndex = BattleMVPSetting::Stored();
}

void BattleMVPSettingPanel::Start() {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::Start, this);
  BasePanel::Start();
  HeroFilter::Bind(this);
  SelfCheckBox* box = checkAll.Get();
  if (box) box->SetSelected(true);
  // Runs the same path as a tap on the select-all box, so the first list is drawn through
  // HeroFilter::Check like later ones.
  OnCheck(box);
  if (SelectGroup* races = selectGroupZhongZu.Get()) races->SetIndex(-1);
  if (SelectGroup* classes = selectGroupZhiYe.Get()) classes->SetIndex(-1);
}

void BattleMVPSettingPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::OnCheck, this, box);
  if (HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) ShowView();
}

void BattleMVPSettingPanel::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  ShowView();
}

void BattleMVPSettingPanel::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  ShowView();
}

// Without a hero model the result is still one row holding just the actual-MVP entry, so the list
// is never empty.
std::vector<BattleMVPSettingRow> BattleMVPSettingPanel::Rows() const {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::Rows, this);
  std::vector<std::shared_ptr<HeroVo>> kept;
  if (const HeroModel* heroes = ModelOf(&ModelSet::heroModel))
    for (const std::shared_ptr<HeroVo>& hero : heroes->heros)
      if (hero && HeroFilter::Passes(*hero, nowZhongZu, nowZhiYe)) kept.push_back(hero);
  // The stable sort keeps heroes that SortHero ranks as equal in the model's order, so they don't
  // swap places between redraws.
  std::stable_sort(kept.begin(), kept.end(), [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
    return SortTool::SortHero(*a, *b) < 0;
  });
  // Added after filtering and sorting, so this entry comes first whatever filter is set.
  auto actualMvp = std::make_shared<HeroVo>();
  actualMvp->index = -1;
  kept.insert(kept.begin(), std::move(actualMvp));
  std::vector<BattleMVPSettingRow> rows;
  for (size_t k = 0; k < kept.size(); ++k) {
    // A new row starts at every fifth entry. With 11 heroes kept there are 12 entries, making rows
    // of 5, 5 and 2; entry 7 lands in row 1, slot 2, and the last row's other three slots stay
    // null.
    if (k % BattleMVPSettingRow::kPerRow == 0) rows.emplace_back();
    rows.back().heroes[k % BattleMVPSettingRow::kPerRow] = kept[k];
  }
  return rows;
}

void BattleMVPSettingPanel::ShowView() {
  VEYRUN_HOTFIX(&BattleMVPSettingPanel::ShowView, this);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Taken before Remove empties the list and put back after the rows are added, so a redraw keeps
  // the player's scroll position.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  Engine::Ref<BattleMVPSettingPanel> self(this);
  // A confirm dialog can outlive this panel while holding the callback; the Ref then yields null
  // and the redraw does nothing.
  std::function<void()> redraw = [self] {
    if (BattleMVPSettingPanel* panel = self.Get()) panel->ShowView();
  };
  for (BattleMVPSettingRow& row : Rows()) {
    // Must be set before the row is moved into the payload, since the row is not usable here
    // afterwards.
    row.onFinish = redraw;
    list->AddChild(BattleMVPSettingBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
