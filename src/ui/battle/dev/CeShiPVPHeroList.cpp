/*
 * Builds the scrolling hero picker in three layers: the list makes row data, a bar spreads one row
 * over five cells, and a cell draws one hero. ShowView() drives the rebuild: it fills heroList
 * from the hero table while that is empty, sorts it if asked, lets Rows() apply the race and duty
 * filters, and adds one bar for each row. The filter handlers change nowZhongZu or nowZhiYe
 * through HeroFilter and then rebuild the same way. A click travels back up through the callback
 * stored in the row data to ClickHeroCell(), which hands the hero to the open bench.
 */
#include "ui/battle/dev/CeShiPVPHeroList.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

// Cells are 110 wide, so a pitch of 120 leaves gaps of 10; five of them span 4 * 120 + 110 = 590,
// inside the bar's 620.
constexpr float kCellPitch = 120;
constexpr int kRaces = 4;   // HeroZhongZu 0 to 3
constexpr int kDuties = 7;  // HeroDutyDefine 1 to 7

}  // namespace

// ---------------------------------------------------------------------------------------------
// CeShiPVPHeroCell

void CeShiPVPHeroCell::Start() {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::Start, this);
  // The handler keeps a Ref and resolves it on the click, so a click that comes after the cell has
  // gone does nothing.
  Engine::Ref<CeShiPVPHeroCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (CeShiPVPHeroCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void CeShiPVPHeroCell::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::OnDestroy, this);
  // With the callback emptied, BtnClick() turns back even if a click still arrives, and whatever
  // the callback held is released.
  callBack = {};
}

void CeShiPVPHeroCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::BtnClick, this, btn);
  if (btn != gameObject() || !staticHeroVo || !callBack) return;
  // The payload holds the shared_ptr itself, not the row; ClickHeroCell() must ask for exactly
  // that type or it gets null.
  callBack(Payload::Of(staticHeroVo));
}

void CeShiPVPHeroCell::Create(std::shared_ptr<const StaticHeroVo> row, CallBackFunctionWithObject onClick) {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::Create, this, row, onClick);
  // Both fields are replaced before ShowView(), which reads the new row; a null row is allowed and
  // hides the cell.
  staticHeroVo = std::move(row);
  callBack = std::move(onClick);
  ShowView();
}

void CeShiPVPHeroCell::ShowView() {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::ShowView, this);
  // Stands ahead of the early return, so a cell that turns empty also begins a new show.
  assets_.NewShow();
  if (!staticHeroVo) {
    gameObject()->SetActive(false);
    ShowObject(objSelect, false);
    return;
  }
  gameObject()->SetActive(true);
  const StaticHeroVo& row = *staticHeroVo;
  if (Ui::Label* name = txtName.Get()) {
    // The text is written only while the label's own object is active; the colour is set either
    // way.
    if (name->gameObject()->activeSelf()) name->text = row.shotName;
    name->color = AITool::GetRareColorLight(row.color);
  }
  // Keeps what stands before the first underscore: "abc_2" gives "abc". Without an underscore
  // find() returns npos and substr() keeps the whole name.
  const std::string iconName = row.icon.substr(0, row.icon.find('_'));
  assets_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(iconName), imgIcon);
}

// The member pointer says which of the bar's cell fields this node fills, so one description
// serves cell0 to cell4.
Prefab::Node CeShiPVPHeroCell::Describe(const std::string& name, Engine::Ref<CeShiPVPHeroCell> CeShiPVPHeroBar::*field) {
  VEYRUN_HOTFIX(&CeShiPVPHeroCell::Describe, name, field);
  using namespace Prefab;
  using C = CeShiPVPHeroCell;
  return std::move(Node(name)
                       .Add(Widget().Size(110, 110))
                       .Add(BoxCollider({110, 110, 0}))
                       .Add(Script<C>(), field)
                       .Children({
                           Node("imgColorBg").Add(Sprite().Size(110, 110), &C::imgColorBg),
                           Node("imgIcon").Add(Texture().Size(100, 100), &C::imgIcon),
                           Node("txtName").At(0, -45).Add(Label().Size(110, 24), &C::txtName),
                           Node("objSelect").At(40, 40).Add(Sprite().Size(30, 30)).Bind(&C::objSelect),
                       }));
}

// ---------------------------------------------------------------------------------------------
// CeShiPVPHeroBar

void CeShiPVPHeroBar::Start() {
  VEYRUN_HOTFIX(&CeShiPVPHeroBar::Start, this);
  EndlessScrollBar::Start();
}

void CeShiPVPHeroBar::OnDestroy() { VEYRUN_HOTFIX(&CeShiPVPHeroBar::OnDestroy, this); }

void CeShiPVPHeroBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&CeShiPVPHeroBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const CeShiPVPHeroRow* row = data.As<CeShiPVPHeroRow>();
  if (!row) Engine::Debug::LogError("CeShiPVPHeroBar: row data that is no row of heroes; the row is empty");
  const Engine::Ref<CeShiPVPHeroCell>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  // For wrong row data the cells get a null row and an empty callback, so one that showed a hero
  // before is hidden instead of staying clickable.
  for (int k = 0; k < CeShiPVPHeroRow::kPerRow; ++k)
    if (CeShiPVPHeroCell* cell = cells[k]->Get())
      cell->Create(row ? row->heroes[k] : nullptr, row ? row->callBack : CallBackFunctionWithObject{});
}

Prefab::Node CeShiPVPHeroBar::Describe() {
  VEYRUN_HOTFIX(&CeShiPVPHeroBar::Describe);
  using namespace Prefab;
  using B = CeShiPVPHeroBar;
  // Here and in Create() the array order ties place k in the row to heroes[k]; the two lists must
  // stay in the same order.
  Engine::Ref<CeShiPVPHeroCell> B::*fields[] = {&B::cell0, &B::cell1, &B::cell2, &B::cell3, &B::cell4};
  Node row = Node("CeShiPVPHeroBar").Add(Widget().Size(620, 120), &EndlessScrollBar::widget).Add(Script<B>());
  // Centres the row on its middle cell: k = 0 lands at x = -240, k = 2 at 0 and k = 4 at 240.
  for (int k = 0; k < CeShiPVPHeroRow::kPerRow; ++k)
    row.Children({CeShiPVPHeroCell::Describe("cell" + std::to_string(k), fields[k])
                      .At(kCellPitch * static_cast<float>(k - CeShiPVPHeroRow::kPerRow / 2), 0)});
  return row;
}

// ---------------------------------------------------------------------------------------------
// CeShiPVPHeroList

void CeShiPVPHeroList::Start() {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::Start, this);
  HeroFilter::Bind(this);
  if (SelfCheckBox* box = checkAll.Get()) box->SetSelected(true);
  // Race 0 is a real race, so the test is for 0 or more and -1 stands for no limit. LimitZhongZu()
  // does its own rebuild, hence the early return.
  if (limitZhongZu >= 0) return LimitZhongZu();
  // A ticked box clears both filters and both groups.
  OnCheck(checkAll.Get());
}

void CeShiPVPHeroList::UpdateView(bool sortNow) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::UpdateView, this, sortNow);
  // The flag also governs later rebuilds from filter clicks. Sorting is done in place, so passing
  // false after a sorted rebuild keeps that order and does not bring back the table's.
  sort = sortNow;
  ShowView();
}

void CeShiPVPHeroList::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::OnCheck, this, box);
  if (HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) ShowView();
}

void CeShiPVPHeroList::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  ShowView();
}

void CeShiPVPHeroList::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  ShowView();
}

void CeShiPVPHeroList::LimitZhongZu() {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::LimitZhongZu, this);
  HeroFilter::Lock(checkAll.Get(), selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), limitZhongZu, nowZhongZu,
                   nowZhiYe);
  // After the lock the limit is applied as if its race button had been picked, which also rebuilds
  // the rows.
  OnSelectZongZu(limitZhongZu);
}

void CeShiPVPHeroList::ClickHeroCell(const Payload& row) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::ClickHeroCell, this, row);
  const auto* hero = row.As<std::shared_ptr<const StaticHeroVo>>();
  if (!hero || !*hero) return;
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) bench->ShangChang(*hero);
}

int32_t CeShiPVPHeroList::SortStaticHero(const StaticHeroVo& a, const StaticHeroVo& b) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::SortStaticHero, a, b);
  // Compared rather than subtracted, so large ids cannot overflow. Quality 5 goes before quality
  // 4; at equal quality, id 12 goes before id 7.
  if (a.color != b.color) return a.color > b.color ? -1 : 1;
  if (a.id != b.id) return a.id > b.id ? -1 : 1;
  return 0;
}

std::vector<CeShiPVPHeroRow> CeShiPVPHeroList::Rows() const {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::Rows, this);
  std::vector<CeShiPVPHeroRow> rows;
  // Counts only heroes that passed the filters. With seven of them, k = 0 and k = 5 each open a
  // row, and the second row keeps three null places. When none pass, the result is empty.
  size_t k = 0;
  for (const std::shared_ptr<const StaticHeroVo>& hero : heroList) {
    if (nowZhongZu != -1 && hero->zhongzu != nowZhongZu) continue;
    if (nowZhiYe != -1 && hero->duty != nowZhiYe) continue;
    if (k % CeShiPVPHeroRow::kPerRow == 0) rows.emplace_back();
    rows.back().heroes[k % CeShiPVPHeroRow::kPerRow] = hero;
    ++k;
  }
  return rows;
}

void CeShiPVPHeroList::ShowView() {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::ShowView, this);
  const StaticDataPool* store = StaticDataPool::instance;
  // Filled while empty: if the tables are not there yet, the list stays empty and the next rebuild
  // tries again.
  if (heroList.empty() && store && store->staticHeroPool)
    for (const StaticHeroVo& row : store->staticHeroPool->datapool)
      heroList.push_back(store->staticHeroPool->Hold(&row));
  // Stable: rows that share quality and id keep their table order.
  if (sort)
    std::stable_sort(heroList.begin(), heroList.end(), [](const auto& a, const auto& b) {
      // Equal rows give 0 and so false, which the strict ordering of stable_sort requires.
      return SortStaticHero(*a, *b) < 0;
    });
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the rows are removed and put back after the last one is added, so a filter click
  // or a reopening does not lose the place.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  const CallBackFunctionWithObject onClick = CallBackFunctionWithObject::Make(this, &CeShiPVPHeroList::ClickHeroCell);
  // The temporary vector lives until the loop ends, so each row can be given its callback and then
  // be moved into its payload.
  for (CeShiPVPHeroRow& row : Rows()) {
    row.callBack = onClick;
    list->AddChild(CeShiPVPHeroBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  list->MoveToOffset(offset);
}

Prefab::Node CeShiPVPHeroList::Describe() {
  // Describe() is also a template in this class; the cast picks the overload without arguments.
  VEYRUN_HOTFIX_AS(static_cast<Prefab::Node (*)()>(&CeShiPVPHeroList::Describe), "CeShiPVPHeroList.Describe");
  return Body(Prefab::Node("ceShiPVPHeroList").Add(Prefab::Script<CeShiPVPHeroList>()));
}

Prefab::Node CeShiPVPHeroList::Body(Prefab::Node node) {
  VEYRUN_HOTFIX(&CeShiPVPHeroList::Body, node);
  using namespace Prefab;
  using L = CeShiPVPHeroList;
  // Button indexes start at `first`, so they equal the filter values Rows() compares: 0 to 3 for
  // races, 1 to 7 for duties. Seven buttons run from x = -240 to 240, four from -240 to 0.
  auto group = [](const char* name, float y, int first, int buttons, Engine::Ref<SelectGroup> L::*field) {
    Node row = Node(name).At(0, y).Add(Script<SelectGroup>(), field);
    for (int i = 0; i < buttons; ++i)
      row.Children({Node("btn" + std::to_string(first + i))
                        .At(-240.0f + 80.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(70, 40))
                        .Add(Button())
                        .Add(Script<SelectBtn>([index = first + i](SelectBtn& b) { b.index = index; }),
                             &SelectGroup::selects)});
    return row;
  };
  return std::move(node.Children({
      Node("checkAll")
          .At(-330, 260)
          .Add(Sprite().Size(60, 40))
          .Add(BoxCollider({60, 40, 0}))
          .Add(Script<SelfCheckBox>(), &L::checkAll)
          .Children({
              Node("select").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::select),
              Node("noSelect").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::noSelect),
              Node("disable").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::disable),
          }),
      group("selectGroupZhongZu", 260, 0, kRaces, &L::selectGroupZhongZu),
      group("selectGroupZhiYe", 210, 1, kDuties, &L::selectGroupZhiYe),
      Node("scrollView")
          .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
            panel.SetAuthoredDepth(1);
            panel.clipping = Ui::Panel::Clipping::SoftClip;
            panel.SetBaseClipRegion({0, -40, 640, 400});
          }))
          .Add(ScrollView())
          .Add(Script<EndlessScrollView>(), &L::scrollView)
          .Children({Node("Content").At(0, 160).Bind(&EndlessScrollView::dragObject)}),
  }));
}

}  // namespace Veyrun

#endif
